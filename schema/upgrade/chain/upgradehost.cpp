/*
 * Carries out the chain's database operations on the program-wide handles, reopening the year by a
 * path kept from construction, since the handle that knew it is closed in between. OpenYearDb has
 * to succeed before ReopenPrefRs, which queries the open database.
 */
#include "schema/upgrade/chain/upgradehost.h"

#include "core/records/year/closemaindb.h"
#include "core/settings/globalsettings.h"
#include "core/records/year/maindb.h"
#include "core/places/sidedatabases.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/error.h"

namespace kvb {

QString UpgradeHost::ProgramFullTitle() const { return Settings().ProgramTitle2; }

MainDbUpgradeHost::MainDbUpgradeHost() : path_(MainDb().isNothing() ? QString() : MainDb().Name()) {}

MainDbUpgradeHost::MainDbUpgradeHost(const QString& databasePath) : path_(databasePath) {}

void MainDbUpgradeHost::CloseYearDb() { CloseMainDb(); }

int MainDbUpgradeHost::OpenYearDb(bool exclusive)
{
    try {
        SetMainDb(platform::db::Database::Open(path_, exclusive));
    } catch (const platform::Error& error) {
        // 0 means success to the chain, so an error numbered 0 becomes -1.
        return error.number() != 0 ? error.number() : -1;
    }
    return 0;
}

void MainDbUpgradeHost::ReopenPrefRs()
{
    platform::db::Recordset old = PrefRs();
    // The old recordset is let go after the new one is installed, so a failed query leaves the
    // former handle in place.
    SetPrefRs(MainDb().OpenRecordset(QStringLiteral("SELECT * FROM PREF ORDER BY NUM"), platform::db::dbOpenDynaset));
    if (!old.isNothing()) {
        try {
            old.Close();
        } catch (const platform::Error&) {
            // Closed with its database already.
        }
    }
}

void MainDbUpgradeHost::CloseReferenceDb()
{
    platform::db::Database reference = ReferenceDb();
    // Emptied before the close, so that a failing close leaves no stale program-wide handle.
    SetReferenceDb({});
    if (reference.isNothing())
        return;
    try {
        reference.Close();
    } catch (const platform::Error&) {
        // Already closed: nothing left to release.
    }
}

} // namespace kvb
