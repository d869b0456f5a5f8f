// What the program knows of the open accounting-year database beyond its contents: whether it is
// the demonstration database, and whether entry is allowed in it.
#pragma once

#include <QString>

namespace kvb {

// The open database's path ends with "ZIVUVU.MDB", capitals compared.
bool IsDemoDatabase();

// A database of the archive folder: its path holds "\ANT\", capitals compared.
bool IsArchiveDatabase(const QString& path);

// Entry is allowed in the open database. The opener sets it at each opening: off for a closed
// year's copy under "ANT\", and once the annual declaration was sent through its component.
// On until then.
bool EntryAllowed();
void SetEntryAllowed(bool allowed);

} // namespace kvb
