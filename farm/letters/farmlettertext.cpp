/*
 * Turns invoice figures into the text of the letters' cells and adds up what a tenant paid on a
 * call. Numbers are compared after being formatted and parsed back, so a test sees the same value
 * as the reader of the letter.
 */
#include "farm/letters/farmlettertext.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "farm/reference/commodities.h"
#include "platform/db/values/daoconstants.h"

#include <cmath>

namespace kvb {

namespace {

double farmtextPaid(qint32 tenant, qint32 call, const QString& currency)
{
    // currency is a piece of SQL joined to the query as it stands, so it must be a constant
    // condition; the two numbers are bound as parameters.
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE NUMCPT=? AND NUMLF=? AND ") + currency,
                               platform::db::dbOpenSnapshot, {tenant, call});
    const double total = rs.Eof() ? 0 : RowNumber(rs, "TOT");
    rs.Close();
    return total;
}

} // namespace

double FarmRounded(double amount)
{
    return ParseMt(FormatNum(amount, AmountFormat()));
}

QString FarmQuantityText(double qt)
{
    const double q = ParseMt(FormatNum(qt, farm::PriceFormat));
    if (q > 0 && q < 1) {
        // With 0.3333, 1/q rounds to 3 and 1/3 formats back to 0.3333, giving "1/3". With 0.4, n
        // is 3 as well, but 0.3333 differs from 0.4, so the decimals are written.
        const long n = std::lround(1 / q);
        // The fraction is written only when it gives the quantity back at its four decimals.
        if (n > 0 && ParseMt(FormatNum(1.0 / double(n), farm::PriceFormat)) == q)
            return QStringLiteral("1/%1").arg(n);
        return FormatNum(q, farm::PriceFormat);
    }
    return std::abs(q) >= 0.01 ? FormatNum(q, farm::PriceFormat) : QString();
}

QString FarmInvoiceQuantityText(const QString& code, double qt)
{
    const double q = ParseMt(FormatNum(qt, farm::PriceFormat));
    // The prefix test also takes in the code "TVA". A share of 0.25 becomes 25 with " %"; exactly
    // 1 is written as a quantity.
    if (code.startsWith(u'T') && ((q > 0 && q < 1) || q < 0))
        return FormatNum(q * 100, farm::PriceFormat) + QStringLiteral(" %");
    return FarmQuantityText(qt);
}

QString FarmInvoicePriceText(const QString& code, double prix)
{
    if (std::abs(prix) < 0.01)
        return {};
    return FormatNum(prix, farm::PriceFormat) + (code.startsWith(u'H') ? QStringLiteral(" %") : QString());
}

QString FarmInvoiceAmountText(double mt)
{
    return std::abs(mt) >= 0.01 ? FormatNum(mt, AmountFormat()) : QString();
}

double FarmReceived(double otherCurrency, double book)
{
    // The converted part is rounded before the book sum is added, then the sum is rounded again.
    return FarmRounded(FarmRounded(otherCurrency * Settings().CounterValueRate) + book);
}

double FarmCallReceived(qint32 tenant, qint32 call)
{
    // Lines whose DEV is Null count as book currency; DEV=0 alone would lose them.
    return FarmReceived(farmtextPaid(tenant, call, QStringLiteral("DEV=1")),
                        farmtextPaid(tenant, call, QStringLiteral("(DEV=0 OR DEV IS NULL)")));
}

} // namespace kvb
