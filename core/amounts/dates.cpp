#include "core/amounts/dates.h"

#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/format/format.h"
#include "platform/vb/strings/strings.h"

#include <QStringList>

namespace kvb {

namespace {

// Up to three groups of digits: every other character moves on to the next group, so two
// separators in a row leave an empty group.
QStringList datesDigitGroups(const QString& typed)
{
    QStringList groups(1);
    for (const QChar c : typed) {
        if (c >= u'0' && c <= u'9')
            groups.last() += c;
        else if (groups.size() == 3)
            break;
        else
            groups.append(QString());
    }
    return groups;
}

// The day/month/year text the groups stand for, the reference date filling a missing month
// or year.
QString datesCandidate(const QStringList& groups, const platform::Variant& referenceDate)
{
    const QString& first = groups.at(0);
    if (first.size() == 6 || first.size() == 8)
        return first.mid(0, 2) + u'/' + first.mid(2, 2) + u'/' + first.mid(4);
    QString month = groups.value(1);
    if (month.isEmpty())
        month = QString::number(platform::Month(referenceDate));
    QString year = groups.value(2);
    if (year.isEmpty())
        year = QString::number(platform::Year(referenceDate));
    return first + u'/' + month + u'/' + year;
}

} // namespace

bool CompleteDate(QString& text, const platform::Variant& referenceDate)
{
    try {
        const QStringList groups = datesDigitGroups(platform::Trim(text));
        // Without a day the workstation would still read "/07/2025" as the first of July.
        if (groups.at(0).isEmpty())
            return false;
        const QString completed =
            platform::Format(datesCandidate(groups, referenceDate), QStringLiteral("DD/MM/YYYY"));
        const auto serial = platform::ParseDateText(completed);
        if (!serial || platform::DateOfSerial(*serial).year() < 1100)
            return false;
        text = completed;
        return true;
    } catch (const platform::Error&) {
        return false; // a reference that is not a date
    }
}

QString ExtractKeywordDate(QString& label, const QString& keyword, QString& date)
{
    date.clear();
    if (keyword.isEmpty())
        return label;
    for (;;) {
        const int at = platform::InStr(1, label, keyword, platform::vbTextCompare);
        if (at == 0)
            break;
        const QString after = platform::Trim(platform::Mid(label, at + keyword.size()));
        const QString word = after.section(u' ', 0, 0);
        if (platform::IsDate(word))
            date = word;
        if (at != 1)
            break;
        QString rest = platform::Trim(platform::Mid(after, word.size() + 2));
        while (rest.startsWith(u'-'))
            rest = platform::Trim(rest.mid(1));
        label = rest;
    }
    return label;
}

} // namespace kvb
