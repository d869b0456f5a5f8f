#include "rents/engine/calldates.h"

#include "core/leases/rentcalendar.h"
#include "core/records/year/maindb.h"
#include "rents/data/leaserecord.h"
#include "rents/settings/rentsettings.h"

namespace kvb {

QString GetDateAppelPeriode(qint32 leaseNum, const QDate& date)
{
    platform::db::Recordset bail = BailRs();
    if (!SeekByNum(bail, leaseNum))
        return {};
    return GetDateAppelPeriode(LeaseCalendarOf(bail), date, RentParams().leadDays);
}

QString GetDateAppelSuivante(QString& date, qint32 leaseNum)
{
    platform::db::Recordset bail = BailRs();
    if (!SeekByNum(bail, leaseNum))
        return {};
    return GetDateAppelSuivante(date, LeaseCalendarOf(bail), RentParams().leadDays);
}

} // namespace kvb
