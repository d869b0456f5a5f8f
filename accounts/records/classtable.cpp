/*
 * Holds the one shared list of auxiliary classes, replaced whole by SetClassesAux and read by the
 * other functions. Positions count from 1, leaving 0 free to mean not found.
 */
#include "accounts/records/classtable.h"

#include "core/records/books/auxclasses.h"
#include "core/records/year/maindb.h"

#include <algorithm>

namespace kvb {

namespace {

std::vector<ClassEntry>& classtableEntries()
{
    static std::vector<ClassEntry> entries;
    return entries;
}

} // namespace

void LoadClassesAux(platform::db::Database db)
{
    if (db.isNothing())
        db = MainDb();
    // Filled aside first, so an error while reading leaves the current table in place.
    std::vector<ClassEntry> entries;
    for (const AuxClass& row : ReadClassesAux(db))
        entries.push_back({row.ncpt, row.lib, row.num});
    SetClassesAux(std::move(entries));
}

void SetClassesAux(std::vector<ClassEntry> entries)
{
    classtableEntries() = std::move(entries);
}

int ClassCount()
{
    return int(classtableEntries().size());
}

const ClassEntry& ClassAt(int i)
{
    // Position 1 is element 0; a position of 0 or past the end throws std::out_of_range.
    return classtableEntries().at(std::size_t(i - 1));
}

int FindClassEntry(const QString& code)
{
    const std::vector<ClassEntry>& entries = classtableEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Code() == code)
            return int(i) + 1;
    }
    return 0;
}

QString GetRacineClasseClient()
{
    QString root;
    // Two separate passes let 4100 win even when 4110 comes earlier in the table.
    for (const ClassEntry& entry : classtableEntries()) {
        if (entry.Code() == QLatin1String("4100"))
            root = entry.Code();
    }
    if (!root.isEmpty())
        return root;
    for (const ClassEntry& entry : classtableEntries()) {
        if (entry.Code() == QLatin1String("4110"))
            root = entry.Code();
    }
    return root;
}

} // namespace kvb
