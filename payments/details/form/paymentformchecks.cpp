/*
 * Holds the checks made on the payment form as a whole, most of which return a ready French text,
 * with an empty one meaning that nothing stands in the way. The EDI checks depend on the piece and
 * on the version in the settings, the totals on the amounts typed in the form. The functions
 * change neither the form nor the settings and show no box, so the caller decides what a text
 * leads to.
 */
#include "payments/details/form/paymentformchecks.h"

#include "core/amounts/amounts.h"
#include "core/bank/details/bankcountry.h"
#include "core/edi/component/ediidentity.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"

#include <cmath>

namespace kvb {

namespace {

using namespace dlcr2field;

QString formcheckAmount(double value)
{
    return FormatNum(value, AmountFormat());
}

// Amounts compared as shown.
bool formcheckSame(double a, double b)
{
    // Comparing the formatted texts keeps the tiny remainders of adding doubles from counting as a
    // mismatch between amounts that look equal to the user.
    return formcheckAmount(a) == formcheckAmount(b);
}

} // namespace

QString RibFormRefusal(const QString& piece, bool ibanForm)
{
    const QString& version = Settings().EdiVersion;
    // Pieces other than "E" and "M" are not refused. An empty version refuses nothing either: it
    // sorts before "8.5" and converts to 0.
    const bool refused = (piece == QLatin1String("E") && version >= QLatin1String("8.5"))
                      || (piece == QLatin1String("M") && version.toDouble() >= 9.2);
    if (!refused || ibanForm)
        return QString();
    return QStringLiteral("Le format RIB n'est pas autorisé en version ") + MapEdiVersion(version)
         + QStringLiteral(" de CDCNet-EDI !");
}

bool EdiCountryRefused(const QString& piece, const QString& iban)
{
    return piece == QLatin1String("E") && Settings().EdiVersion >= QLatin1String("8.5")
        && !IsEdiCountry(iban.trimmed().left(2));
}

QString InstrumentsTotalMismatch(const PaymentDetailsForm& form, double mtOri, const QString& currency)
{
    if (form.mode == 0)
        return QString();
    double sum = 0;
    for (int r = 0; r < 3; ++r)
        sum += ParseMt(form.text[size_t(RowAmount(r))]);
    if (formcheckSame(sum, mtOri))
        return QString();
    // Mode 0 has already returned, so the first word only fills the slot; the bound below keeps a
    // mode outside 0 to 3 from reading past the table.
    static const char* const words[4] = {"chèques", "chèques", "virements", "cartes bancaires"};
    return QStringLiteral("Le total des ") + QString::fromUtf8(words[qBound(0, form.mode, 3)]) + QStringLiteral(" est de ")
         + formcheckAmount(sum) + u' ' + currency + QStringLiteral(", alors que le montant de l'écriture est de ")
         + formcheckAmount(mtOri) + u' ' + currency + QStringLiteral(" !");
}

double BreakdownReference(const PaymentDetailsForm& form)
{
    return form.partPayment ? ParseMt(form.text[PartAmount]) : BreakdownTotal(form);
}

QString BreakdownMismatch(const PaymentDetailsForm& form, double mtOri, const QString& currency, bool fromPrintDialog)
{
    const double reference = BreakdownReference(form);
    // The breakdown carries the opposite sign of the line: a reference of 250 matches a line of
    // -250. This is also why the texts below show -mtOri, so that both amounts read with the same
    // sign.
    if (formcheckSame(reference, 0) || formcheckSame(-reference, mtOri))
        return QString();
    const QString head = QStringLiteral("Le total de la ventilation alternative est de ") + formcheckAmount(reference) + u' ' + currency;
    if (fromPrintDialog)
        return head + QStringLiteral(", alors qu'il devrait être de ") + formcheckAmount(-mtOri) + u' ' + currency
             + QStringLiteral(", conformément à l'écriture !\n\nLe montant du chèque doit correpondre à celui de l'écriture !");
    return head + QStringLiteral(", alors que le montant de l'écriture est de ") + formcheckAmount(-mtOri) + u' ' + currency
         + QStringLiteral(" !\n\nPour remplacer le montant de l'écriture par celui du chèque, cliquez dans 'Oui',\n"
                          "sinon dans 'Non' pour corriger la ventilation alternative.");
}

} // namespace kvb
