#include "core/records/year/closemaindb.h"

#include "core/records/year/maindb.h"
#include "platform/vb/variant/error.h"

namespace kvb {

void CloseMainDb()
{
    platform::db::Database db = MainDb();
    ForgetMainDb();
    if (db.isNothing())
        return;
    try {
        db.Close();
    } catch (const platform::Error&) {
        // Already closed, or its file gone: nothing left to release.
    }
}

} // namespace kvb
