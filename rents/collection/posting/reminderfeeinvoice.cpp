#include "rents/collection/posting/reminderfeeinvoice.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/settings/uppercaseentry.h"
#include "entry/posting/saveecr.h"
#include "rents/postings/rentlines.h"
#include "rents/receipts/ownerfeeinvoice.h"
#include "rents/settings/rentsettings.h"

#include <cmath>

namespace kvb::rents {

ReminderFeeAmounts SplitReminderFees(double total, double vatRate)
{
    ReminderFeeAmounts amounts;
    const double gross = RoundMtFormat(total / (1 + vatRate), 0);
    amounts.vat = RoundMtFormat(gross * vatRate, 0);
    amounts.net = RoundMtFormat(total - amounts.vat, 0);
    return amounts;
}

QString PostReminderFeeInvoice(CollectionContext& context, double total)
{
    const RemittanceAccounts& accounts = context.accounts;
    if (context.feeAccount == 0)
        throw PostingError(QStringLiteral("Le compte d'honoraires de gestion %1 n'existe pas : les frais de relance ne peuvent pas être facturés.")
                               .arg(context.feeAccountNumber));
    if (accounts.vatAccount == 0)
        throw PostingError(QStringLiteral("Le compte de TVA collectée %1 n'existe pas : les frais de relance ne peuvent pas être facturés.")
                               .arg(accounts.vatAccountNumber));
    const QString label = RentParams().reminderFeeLabel.toUpper();
    const qint32 note = AddRentFeeNote(context.tenant, accounts.date, QString(), label, total);
    const QString number = TakeRentInvoiceNumber(total, context.advance, note);
    const ReminderFeeAmounts amounts = SplitReminderFees(total, accounts.vatRate);

    const qint32 entry = context.NextEntry();
    context.Write(RentEcrLine(entry, context.tenant, 70, accounts.date, number,
                              amounts.net > 0 ? label : QStringLiteral("ANNUL. ") + label, -amounts.net));
    context.Write(RentEcrLine(entry, context.feeAccount, 70, accounts.date, QString(), QStringLiteral("De ") + context.tenantLabel,
                              amounts.net));
    AddRentFeeNoteLines(note, accounts.date, number, 1, context.feeAccountNumber, label, QStringLiteral("1"),
                        FormatNum(amounts.net, AmountFormat()), amounts.net);
    const QString ratePercent = FormatNum(accounts.vatRate * 100, AmountFormat());
    const QString onFees = QStringLiteral(" % SUR ") + FormatNum(amounts.net, AmountFormat()) + u' ' + Settings().BookCurrency;
    context.Write(RentEcrLine(entry, context.tenant, 70, accounts.date, number,
                              (amounts.vat > 0 ? QStringLiteral("TVA ") : QStringLiteral("Annul. TVA ")) + ratePercent + onFees
                                  + QStringLiteral(" - ") + label,
                              -amounts.vat));
    // Each part in capitals on its own; the whole is not upper-cased again.
    QString from = QStringLiteral("De ") + context.tenantLabel;
    QString rate = QStringLiteral("TVA ") + ratePercent;
    QString feeLabel = label;
    UCaseTextIfPref(from);
    UCaseTextIfPref(rate);
    UCaseTextIfPref(feeLabel);
    EcrLine vatLine = RentEcrLine(entry, accounts.vatAccount, 70, accounts.date, QString(), QString(), amounts.vat);
    vatLine.libelle = from + QStringLiteral(" - ") + rate + onFees + QStringLiteral(" - ") + feeLabel;
    context.Write(vatLine);
    AddRentFeeNoteLines(note, accounts.date, number, 2, accounts.vatAccountNumber, QStringLiteral("TVA"), QStringLiteral("TOT7"),
                        ratePercent + u'%', amounts.vat);

    const double crpcen = RoundMtFormat(amounts.net * accounts.crpRate, 0);
    if (std::abs(crpcen) >= 0.01 && accounts.crpcen6 != 0 && accounts.crpcen4 != 0) {
        const qint32 contribution = entry + 1;
        const QString crpLabel = QStringLiteral("CRPCEN ") + FormatNum(accounts.crpRate * 100, AmountFormat()) + QStringLiteral(" % SUR ")
                                 + label + u' ' + context.tenantName;
        context.Write(RentEcrLine(contribution, accounts.crpcen6, 70, accounts.date, QString(), crpLabel, -crpcen));
        context.Write(RentEcrLine(contribution, accounts.crpcen4, 70, accounts.date, QString(), crpLabel, crpcen));
    }
    return number;
}

} // namespace kvb::rents
