#include "core/records/year/yearflags.h"

#include "core/records/year/maindb.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

namespace {

bool& yearflagsEntryAllowed()
{
    static bool allowed = true;
    return allowed;
}

} // namespace

bool IsDemoDatabase()
{
    const platform::db::Database db = MainDb();
    return !db.isNothing()
        && platform::UCase(platform::ToWindowsPath(db.Name())).endsWith(QLatin1String("ZIVUVU.MDB"));
}

bool IsArchiveDatabase(const QString& path)
{
    return platform::UCase(platform::ToWindowsPath(path)).contains(QLatin1String("\\ANT\\"));
}

bool EntryAllowed() { return yearflagsEntryAllowed(); }
void SetEntryAllowed(bool allowed) { yearflagsEntryAllowed() = allowed; }

} // namespace kvb
