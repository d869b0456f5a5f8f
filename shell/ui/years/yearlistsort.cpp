/*
 * Orders a slice of the year list by keys worked out from the labels at each comparison and never
 * stored. Both public sorts share one exchange sort and differ in key and direction: current
 * databases ascend by the label with its final date turned round, archives descend by that date
 * alone.
 */
#include "shell/ui/years/yearlistsort.h"

#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"

#include <functional>
#include <optional>
#include <utility>

namespace kvb {

namespace {

constexpr qsizetype yearlistsortDateLength = 10;

// The label's last ten characters as "YYYY/MM/DD" when they form a date, else nothing.
std::optional<QString> yearlistsortEndDateKey(const QString& label)
{
    // Without this test right() would return a short label whole, and a text such as "1/2/2003"
    // could pass for an end date.
    if (label.size() < yearlistsortDateLength)
        return std::nullopt;
    const QString tail = label.right(yearlistsortDateLength);
    if (!platform::IsDate(tail))
        return std::nullopt;
    const platform::Variant date = platform::CDate(tail);
    // The zero padding makes text order follow date order: "2023/02/05" comes before "2023/10/01",
    // whereas an unpadded "2023/2/5" would come after it.
    return QStringLiteral("%1/%2/%3")
        .arg(platform::Year(date), 4, 10, QLatin1Char('0'))
        .arg(platform::Month(date), 2, 10, QLatin1Char('0'))
        .arg(platform::Day(date), 2, 10, QLatin1Char('0'));
}

QString yearlistsortCurrentKey(const QString& label)
{
    // "Etude au 31/12/2023" becomes "Etude au 2023/12/31", so labels with the same beginning sort
    // by date.
    const std::optional<QString> date = yearlistsortEndDateKey(label);
    return date ? label.left(label.size() - yearlistsortDateLength) + *date : label;
}

QString yearlistsortArchiveKey(const QString& label)
{
    // A label with no end date that begins with a letter compares above the digits of a date, so
    // it comes ahead of the dated archives.
    return yearlistsortEndDateKey(label).value_or(label);
}

// The exchange sort the menu always had: ties keep the order it leaves them in.
void yearlistsortExchange(QList<ExerciceEntry>& entries, qsizetype first, qsizetype end,
                          const std::function<QString(const QString&)>& key,
                          const std::function<bool(const QString&, const QString&)>& exchange)
{
    // Each pass of j settles position i. An empty or one-entry range is left alone, and equal keys
    // are not exchanged with each other because both comparisons are strict.
    for (qsizetype i = first; i + 1 < end; ++i) {
        for (qsizetype j = i + 1; j < end; ++j) {
            if (exchange(key(entries[i].Label), key(entries[j].Label)))
                std::swap(entries[i], entries[j]);
        }
    }
}

} // namespace

void SortCurrentYearEntries(QList<ExerciceEntry>& entries, qsizetype first, qsizetype end)
{
    yearlistsortExchange(entries, first, end, yearlistsortCurrentKey,
                         [](const QString& a, const QString& b) { return QString::compare(a, b) > 0; });
}

void SortArchiveYearEntries(QList<ExerciceEntry>& entries, qsizetype first, qsizetype end)
{
    yearlistsortExchange(entries, first, end, yearlistsortArchiveKey,
                         [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; });
}

} // namespace kvb
