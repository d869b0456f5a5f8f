/*
 * Holds the year list and the rows of its menu without touching any window. Replace stores the
 * entries and builds rows_, in which each row is either an index into entries_ or the separator
 * mark. The reading methods go through entryAt, which turns a row into its entry or null, so
 * separators and rows out of range need little handling of their own. An empty list still shows
 * one row, captioned with noneCaption_.
 */
#include "shell/years/yearlistmodel.h"

#include "platform/vb/strings/strings.h"
#include "shell/menus/menutable.h"

namespace kvb {

namespace {

// Entry indexes start at 0, so -1 cannot be mistaken for one.
constexpr qsizetype yearlistmodelSeparator = -1;

enum class YearlistmodelGroup { Current, Archive, Demo };

YearlistmodelGroup yearlistmodelGroupOf(const QString& path)
{
    const QString upper = platform::UCase(path);
    if (upper.contains(QLatin1String("\\ANT\\")))
        return YearlistmodelGroup::Archive;
    if (upper.contains(QLatin1String("\\ZIVUVU.MDB")))
        return YearlistmodelGroup::Demo;
    return YearlistmodelGroup::Current;
}

} // namespace

YearList::YearList() : noneCaption_(QString::fromUtf8(DesignCaption("MenuExercice", 0))) {}

void YearList::Replace(QList<ExerciceEntry> entries)
{
    // rows_ points into entries_ by index, so it has to be rebuilt whenever the entries are
    // replaced.
    entries_ = std::move(entries);
    QList<qsizetype> current;
    QList<qsizetype> archives;
    QList<qsizetype> demo;
    for (qsizetype entry = 0; entry < entries_.size(); ++entry) {
        switch (yearlistmodelGroupOf(entries_[entry].Path)) {
        case YearlistmodelGroup::Current:
            current.append(entry);
            break;
        case YearlistmodelGroup::Archive:
            archives.append(entry);
            break;
        case YearlistmodelGroup::Demo:
            demo.append(entry);
            break;
        }
    }
    rows_ = current;
    for (const QList<qsizetype>* group : {&archives, &demo}) {
        if (group->isEmpty())
            continue;
        // Two current databases and one archive give the rows 0, 1, -1, 2.
        rows_.append(yearlistmodelSeparator);
        rows_.append(*group);
    }
    // RowCount is at least 1, so row 0 is a valid fallback even when the list is empty.
    if (checked_ < 0 || checked_ >= RowCount())
        checked_ = 0;
}

int YearList::RowCount() const
{
    return rows_.isEmpty() ? 1 : int(rows_.size());
}

QString YearList::Caption(int row) const
{
    if (rows_.isEmpty())
        return row == 0 ? noneCaption_ : QString();
    if (row >= 0 && row < rows_.size() && rows_[row] == yearlistmodelSeparator)
        return QStringLiteral("-");
    const ExerciceEntry* entry = entryAt(row);
    return entry != nullptr ? entry->Label : QString();
}

QString YearList::Path(int row) const
{
    const ExerciceEntry* entry = entryAt(row);
    return entry != nullptr ? entry->Path : QString();
}

int YearList::RowOfPath(const QString& path) const
{
    if (path.isEmpty())
        return -1;
    for (int row = 0; row < rows_.size(); ++row) {
        const ExerciceEntry* entry = entryAt(row);
        if (entry != nullptr && entry->Path.compare(path, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

int YearList::FirstYearRow() const
{
    // Without a current database the rows begin with a separator, and the answer is 1.
    for (int row = 0; row < rows_.size(); ++row) {
        if (entryAt(row) != nullptr)
            return row;
    }
    return 0;
}

void YearList::UseEditionWord(const QString& editionWord)
{
    const QString accounting = QStringLiteral("Comptabilité ");
    // The words are replaced in the stored labels themselves, so entries given to a later Replace
    // need this call again.
    for (ExerciceEntry& entry : entries_)
        entry.Label.replace(accounting, editionWord);
    noneCaption_.replace(accounting, editionWord);
}

const ExerciceEntry* YearList::entryAt(int row) const
{
    if (row < 0 || row >= rows_.size() || rows_[row] == yearlistmodelSeparator)
        return nullptr;
    // The pointer leads into entries_ and must not be kept across a call of Replace.
    return &entries_[rows_[row]];
}

} // namespace kvb
