#include "accounts/tasks/opentaskcount.h"

#include "accounts/tasks/cpttasks.h"
#include "core/records/maindb.h"

namespace kvb {

OpenTaskCount CountOpenTasks(qint32 numLien, const QDate& today)
{
    OpenTaskCount count;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT DTALERTE FROM TACHES WHERE NUMLIEN=? AND (CLO=0 OR CLO IS NULL)"), 0, {numLien});
    for (; !rs.Eof(); rs.MoveNext()) {
        ++count.open;
        if (CptTaskAlertDue(rs.Value(u"DTALERTE"), today))
            ++count.inAlert;
    }
    rs.Close();
    return count;
}

} // namespace kvb
