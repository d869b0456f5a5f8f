/*
 * Counts open tasks in one pass over the rows, for one account or for the current user as
 * recipient, and applies TaskDateReached to each to count the alerts among them.
 */
#include "accounts/tasks/opentaskcount.h"

#include "accounts/tasks/taskalert.h"
#include "core/records/year/maindb.h"
#include "core/users/currentuser.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

OpenTaskCount CountOpenTasks(qint32 numLien, const QDate& today)
{
    OpenTaskCount count;
    const QString open = QStringLiteral(" AND (CLO=0 OR CLO IS NULL)");
    platform::db::Recordset rs =
        numLien > 0 ? MainDb().OpenRecordset(QStringLiteral("SELECT DTALERTE, DTECH FROM TACHES WHERE NUMLIEN=?") + open, 0, {numLien})
                    : MainDb().OpenRecordset(QStringLiteral("SELECT DTALERTE, DTECH FROM TACHES WHERE RESP=?") + open, 0,
                                             {CurrentUserRef()});
    for (; !rs.Eof(); rs.MoveNext()) {
        ++count.open;
        // Counting falls back on the due date when no alert date was set.
        const platform::Variant alert = rs.Value(u"DTALERTE");
        // An alert date that is set wins even when later than the due date: due yesterday with an
        // alert tomorrow is open but not yet in alert.
        if (TaskDateReached(platform::IsDate(alert) ? alert : rs.Value(u"DTECH"), today))
            ++count.inAlert;
    }
    rs.Close();
    return count;
}

} // namespace kvb
