/*
 * Checks and rewrites what was typed in the invoicing dialog. Both period functions go through
 * farmfieldsDate, a period being read as the first day of its month, so a text is rewritten
 * exactly when it is valid.
 */
#include "farm/invoicing/farminvoicingfields.h"

#include "platform/vb/variant/conversions.h"

#include <QDate>
#include <QStringList>

namespace kvb::farm {

namespace {

// A day written D/M/Y with one or two digits for the day and month and two or four for the year.
QDate farmfieldsDate(const QString& text)
{
    const QStringList parts = text.trimmed().split(u'/');
    if (parts.size() != 3)
        return {};
    int values[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        values[i] = parts.at(i).toInt(&ok);
        const qsizetype size = parts.at(i).size();
        if (!ok || size == 0 || (i < 2 && size > 2) || (i == 2 && size != 2 && size != 4))
            return {};
    }
    // Two-digit years below 30 fall in the 2000s: "29" is 2029 and "30" is 1930.
    int year = values[2];
    if (parts.at(2).size() == 2)
        year += year < 30 ? 2000 : 1900;
    // An impossible day such as 31/02/2024 gives an invalid QDate, which the callers test.
    return QDate(year, values[1], values[0]);
}

} // namespace

QString FarmPeriodFieldText(const QString& text, bool byDay)
{
    const QDate date = farmfieldsDate(byDay ? text : QStringLiteral("01/") + text);
    if (!date.isValid())
        return text;
    return date.toString(byDay ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/yyyy"));
}

bool FarmPeriodFieldValid(const QString& text, bool byDay)
{
    return farmfieldsDate(byDay ? text : QStringLiteral("01/") + text).isValid();
}

QString FarmDepartmentFieldText(const QString& text)
{
    const int number = int(platform::Val(text));
    // Two is a minimum width: 3 gives "03" and 971 stays "971".
    return number == 0 ? QString() : QStringLiteral("%1").arg(number, 2, 10, QChar(u'0'));
}

} // namespace kvb::farm
