#include "rents/receipts/ownerfeeinvoice.h"

#include "core/amounts/amounts.h"
#include "core/records/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "fees/saving/invoicenumbers.h"
#include "platform/db/daoconstants.h"
#include "platform/vb/conversions.h"
#include "rents/postings/rentlines.h"

#include <cmath>

namespace kvb {

namespace {

qint32 ownerfeeNote(const OwnerFeeInvoice& invoice, double total)
{
    MainDb().Execute(QStringLiteral("INSERT INTO TAXE (NUMKVB, NTAXE, [DATE], REF, CANEVAS, ITYPEACTE, OBJET, [DESC], TOTAL, REPERTOIRE, TVA, "
                                    "PROVISION, TIMMIN, TIMAUT, TERMINE) VALUES (?, '', ?, ?, 'GESTION', 2, ?, '', ?, 0, '0', 0, 0, 0, 1)"),
                     {invoice.owner, invoice.date, invoice.ownerRef, QStringLiteral("HON. GESTION ") + invoice.tenantName, total},
                     platform::db::dbFailOnError);
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT MAX(NUM) AS LAST FROM TAXE WHERE NUMKVB=?"),
                                                        platform::db::dbOpenSnapshot, {invoice.owner});
    const qint32 note = platform::CLng(rs.Value(u"LAST"));
    rs.Close();
    return note;
}

// The open line of the fee note and its invoiced line.
void ownerfeeNoteLines(const OwnerFeeInvoice& invoice, qint32 note, const QString& number, int rank, const QString& account,
                       const QString& label, const QString& quantity, const QString& price, double amount)
{
    const QString sql = QStringLiteral("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB, CPT, LIB, QTBASE, PRIX, MT, UNIQUE_ID, PASREPORT) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1)");
    MainDb().Execute(sql, {note, QString(), invoice.date, account, label, QString(), QString(), 0.0, rank}, platform::db::dbFailOnError);
    MainDb().Execute(sql, {note, number, invoice.date, account, label, quantity, price, amount, rank}, platform::db::dbFailOnError);
}

} // namespace

OwnerFeeTotals PostOwnerFeeInvoice(EcrLineWriter& lines, const OwnerFeeInvoice& invoice, const std::vector<FeeGroup>& groups,
                                   qint32 entryNo)
{
    OwnerFeeTotals totals;
    for (const FeeGroup& group : groups)
        totals.netFees += RoundMtFormat(group.base * group.rate.value / 100, 0);
    totals.netFees = RoundMtFormat(totals.netFees, 0);
    totals.vat = RoundMtFormat(totals.netFees * invoice.vatRate, 0);
    const double total = RoundMtFormat(totals.netFees + totals.vat, 0);

    qint32 note = 0;
    int rank = 0;
    for (const FeeGroup& group : groups) {
        const double fee = RoundMtFormat(group.base * group.rate.value / 100, 0);
        if (std::abs(fee) < 0.01)
            continue;
        if (totals.invoice.isEmpty()) {
            note = ownerfeeNote(invoice, total);
            totals.invoice = IssueFeeInvoiceNumber(total < 0);
            MainDb().Execute(QStringLiteral("INSERT INTO FACTMP (NUMFAC, NUMJTX) VALUES (?, ?)"), {totals.invoice, note},
                             platform::db::dbFailOnError);
        }
        const QString base = FormatNum(group.base, AmountFormat());
        lines.Write(RentEcrLine(entryNo, invoice.owner, 70, invoice.date, totals.invoice,
                            (fee > 0 ? QStringLiteral("Honoraires de gestion : ") : QStringLiteral("Annul. Honoraires de gestion : "))
                                + group.rate.text + QStringLiteral("% sur ") + base,
                            -fee, QStringLiteral("HON"), invoice.numLf));
        ownerfeeNoteLines(invoice, note, totals.invoice, ++rank, invoice.feeAccountNumber, QStringLiteral("HONORAIRES DE GESTION"), base,
                          group.rate.text + u'%', fee);
    }
    if (std::abs(totals.netFees) >= 0.01)
        lines.Write(RentEcrLine(entryNo, invoice.feeAccount, 70, invoice.date, QString(), QStringLiteral("De ") + invoice.ownerLabel,
                            totals.netFees, QString(), 0));
    if (std::abs(totals.vat) >= 0.01) {
        const QString ratePercent = FormatNum(invoice.vatRate * 100, AmountFormat());
        lines.Write(RentEcrLine(entryNo, invoice.owner, 70, invoice.date, totals.invoice,
                            (totals.vat > 0 ? QStringLiteral("TVA ") : QStringLiteral("Annul. TVA ")) + ratePercent + QStringLiteral(" % SUR ")
                                + FormatNum(totals.netFees, AmountFormat()) + u' ' + Settings().BookCurrency + QStringLiteral(" - honoraires"),
                            -totals.vat, QStringLiteral("HON"), invoice.numLf));
        if (note != 0)
            ownerfeeNoteLines(invoice, note, totals.invoice, ++rank, invoice.vatAccountNumber, QStringLiteral("TVA"), QStringLiteral("TOT7"),
                              ratePercent + u'%', totals.vat);
        lines.Write(RentEcrLine(entryNo, invoice.vatAccount, 70, invoice.date, QString(),
                            QStringLiteral("De ") + invoice.ownerLabel + QStringLiteral(" - TVA S/Honoraires Gestion"), totals.vat, QString(), 0));
    }
    return totals;
}

} // namespace kvb
