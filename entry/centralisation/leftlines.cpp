/*
 * Probes for a posted line (AVANCE 0 or null) not yet centralised, and tries the posting lock only
 * when one is found; a platform error raised while centralising comes out as a false answer.
 */
#include "entry/centralisation/leftlines.h"

#include "core/records/year/maindb.h"
#include "core/settings/programidentity.h"
#include "core/workstation/posts/lockfile.h"
#include "entry/centralisation/centraliser.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/error.h"

namespace kvb {

namespace {

bool leftlinesWaiting()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT TOP 1 NUM FROM ECR WHERE (AVANCE=0 OR AVANCE IS NULL) AND CENTRALISE=FALSE"));
    const bool waiting = !rs.Eof();
    rs.Close();
    return waiting;
}

} // namespace

bool CentraliseLeftLines()
{
    // A consultation post is ruled out before the year's database is queried.
    if (IsConsultationPost() || !leftlinesWaiting())
        return false;
    try {
        return RunIfLockRec(lockrec::Posting, [] { Centraliser(); });
    } catch (const platform::Error&) {
        return false;
    }
}

} // namespace kvb
