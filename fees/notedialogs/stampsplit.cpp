#include "fees/notedialogs/stampsplit.h"

#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"

#include <QRegularExpression>

namespace kvb {

bool StampsAsked(const QString& deedDate)
{
    return !platform::IsDate(deedDate) || platform::DateDiff(QStringLiteral("d"), platform::DateSerial(2006, 1, 1), deedDate) < 0;
}

bool IsStampAmountValid(const QString& text)
{
    if (text.trimmed().isEmpty())
        return true;
    // The number as written back: no leading zero, no trailing decimal zero, no "0" before the point.
    static const QRegularExpression written(QStringLiteral(R"(^-?(0|[1-9][0-9]*|[1-9][0-9]*\.[0-9]*[1-9]|\.[0-9]*[1-9])$)"));
    return written.match(text).hasMatch();
}

QString StampAmountText(double amount)
{
    if (amount == 0)
        return {};
    QString text = QString::number(amount, 'f', 10);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QStringLiteral("-0.")))
        text.remove(1, 1);
    return text;
}

} // namespace kvb
