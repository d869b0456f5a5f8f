#include "schema/upgrade/steps/leasecalldates.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/leases/leaserevision.h"
#include "core/leases/rentcalendar.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "schema/upgrade/steps/upgraderents.h"
#include "schema/upgrade/log/upgradeprogress.h"
#include "schema/upgrade/chain/upgradestepkit.h"

#include <QList>
#include <utility>

namespace kvb {

void SetLeasesNextDates(qint32 step)
{
    MajDateNextIndexAll();
    // The rent parameters' lead: a call becomes current that many days before its date.
    const int leadDays = int(platform::Val(PrefText(78)));
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM BAIL"), platform::db::dbOpenSnapshot);
    const qint64 total = rs.RecordCount() > 0 ? (rs.MoveLast(), rs.RecordCount()) : 0;
    if (total > 0)
        rs.MoveFirst();
    QList<std::pair<platform::Variant, platform::Variant>> nextCalls;
    UpgradeProgress progress;
    for (qint64 done = 0; !rs.Eof(); rs.MoveNext(), ++done) {
        progress.Show(done, total);
        const LeaseCalendar lease = LeaseCalendarOf(rs);
        if (LeaseMonthsOrLog(step, lease.periodicite, ValueText(rs.Value(u"NOBAIL"))) == 0
            || !platform::IsDate(lease.dtAppel))
            continue;
        QString after = platform::DateOfSerial(platform::CDate(lease.dtAppel).dateSerial())
                            .addDays(1)
                            .toString(QStringLiteral("dd/MM/yyyy"));
        const QString next = GetDateAppelSuivante(after, lease, leadDays);
        if (next.isEmpty())
            continue;
        const platform::Variant stored = rs.Value(u"DTNEXTAPPEL");
        const platform::Variant date = platform::CDate(next);
        if (!platform::IsDate(stored) || platform::CDate(stored).dateSerial() != date.dateSerial())
            nextCalls.append({rs.Value(u"NUM"), date});
    }
    rs.Close();
    for (const auto& [num, date] : nextCalls)
        MainDb().Execute(QStringLiteral("UPDATE BAIL SET DTNEXTAPPEL=? WHERE NUM=?"), {date, num});
}

} // namespace kvb
