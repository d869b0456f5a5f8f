/*
 * Takes adjustment details apart into items and computes totals and percentage shares from them.
 * DetailItems does the splitting for both SumDetailRF and PartDetailRF, so they agree on what
 * counts as an item. The text PartDetailRF returns is again a detail, which SumDetailRF can total.
 */
#include "accounts/landincome/landincomedetail.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <QDate>

namespace kvb {

platform::Variant DeclRfMemo(const QString& text)
{
    return text.isEmpty() ? platform::Variant::Null() : platform::Variant(text);
}

QStringList DetailItems(const QString& detail)
{
    QStringList items;
    const QString body = detail.startsWith(ComputedDetailMark) ? detail.mid(1) : detail;
    for (QString line : body.split(QLatin1Char('\r'))) {
        // The split is on carriage returns only, so a text with two-character line ends leaves a
        // line feed at the start of each following line, where it would spoil the date.
        if (line.startsWith(QLatin1Char('\n')))
            line.remove(0, 1);
        if (line.count(QLatin1Char('\t')) >= 2)
            items.append(line);
    }
    return items;
}

double DetailItemAmount(const QString& item)
{
    return ParseMt(FormatNum(ParseMt(item.section(QLatin1Char('\t'), 2, 2)), AmountFormat()));
}

bool DetailItemOfYear(const QString& item, int year)
{
    const QString date = item.section(QLatin1Char('\t'), 0, 0).left(10);
    // An item without a readable date is kept rather than lost. Only the lower bound is tested, so
    // a date after the year's end passes too.
    if (!platform::IsDate(date))
        return true;
    return platform::DateOfSerial(platform::CDate(date).dateSerial()) >= QDate(year, 1, 1);
}

bool DetailItemOfLot(const QString& item, const QString& noLot)
{
    const QString first = item.section(QLatin1Char('\t'), 0, 0);
    return first.size() > 10 && first.mid(10) == noLot;
}

double SumDetailRF(const QString& detail)
{
    double total = 0;
    for (const QString& item : DetailItems(detail))
        total += DetailItemAmount(item);
    // Whole-unit rounding happens once, on the sum: 10.40 and 10.30 make 20.70 and give 21, where
    // rounding each item would give 20.
    return ParseMt(platform::Format(platform::Variant(total), QStringLiteral("###########")));
}

QString PartDetailRF(double percentage, const QString& detail)
{
    const QString format = AmountFormat();
    const QString share = FormatNum(percentage, QStringLiteral("#0.00"));
    QStringList parts;
    for (const QString& item : DetailItems(detail)) {
        const double amount = ParseMt(item.section(QLatin1Char('\t'), 2, 2));
        // With 30 and an item of 200, the label gains the percentage and the 200, and the new
        // amount is 60. The closing TAB keeps three TABs in each line, enough for DetailItems to
        // accept it.
        parts.append(item.section(QLatin1Char('\t'), 0, 0) + QLatin1Char('\t') + item.section(QLatin1Char('\t'), 1, 1)
                     + QStringLiteral(" : ") + share + QStringLiteral("% DE ") + FormatNum(amount, format)
                     + QLatin1Char('\t') + FormatNum(amount * percentage / 100, format) + QLatin1Char('\t'));
    }
    return parts.join(QLatin1Char('\r'));
}

} // namespace kvb
