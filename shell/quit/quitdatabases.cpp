#include "shell/quit/quitdatabases.h"

#include "core/records/year/closemaindb.h"
#include "core/places/sidedatabases.h"
#include "platform/vb/variant/error.h"
#include "shell/menus/menumodules.h"

namespace kvb {

namespace {

void quitdatabasesClose(platform::db::Database db)
{
    try {
        if (!db.isNothing() && db.IsOpen())
            db.Close();
    } catch (const platform::Error&) {
        // A database already gone needs no closing.
    }
}

} // namespace

void CloseQuitDatabases()
{
    CloseMainDb();
    quitdatabasesClose(ReferenceDb());
    SetReferenceDb(platform::db::Database());
    quitdatabasesClose(RentIndexDb());
    SetRentIndexDb(platform::db::Database());
}

} // namespace kvb
