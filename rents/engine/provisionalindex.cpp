#include "rents/engine/provisionalindex.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/workdate.h"
#include "core/leases/leaseperiods.h"
#include "core/leases/leaserevision.h"
#include "core/records/year/maindb.h"
#include "rents/indexation/leaseindexation.h"
#include "rents/indices/rentindices.h"
#include "rents/settings/rentsettings.h"

namespace kvb {

ProvisionalIndexMadeFinal MakeProvisionalIndexFinal(LeaseRecord& lease, const QDate& periodStart)
{
    ProvisionalIndexMadeFinal result;
    if (!lease.ProvisionalIndex())
        return result;
    platform::db::Database indices = RentIndexStore();
    if (indices.isNothing())
        return result;
    QString quarter = lease.indice;
    const double final = GetIndiceTrimestre(indices, quarter, lease.typeIndice);
    if (IsProvisionalQuarter(quarter) || final <= 0)
        return result;
    // The previous revision's quarter: the same quarter, the revision interval earlier.
    const QString bare = quarter;
    const int years = GetMoisRevision(lease.typeBail) / 12;
    QString previousQuarter = bare.left(1) + u'/' + QString::number(bare.right(4).toInt() - years).rightJustified(4, u'0');
    const LeaseIndexing indexing = ReadLeaseIndexing(MainDb(), lease.num);
    double previous = GetIndiceBail(indices, previousQuarter, indexing, ValueDate(GetWorkDate()));
    if (previous <= 0)
        previous = final;
    const RentSettings& s = RentParams();
    const double former = lease.loyer;
    lease.loyer = RoundMtFormat(lease.loyerAnt * final / previous, s.roundRent);
    lease.indice = quarter;
    MainDb().Execute(QStringLiteral("UPDATE BAIL SET LOYER=?, INDICE=? WHERE NUM=?"), {lease.loyer, lease.indice, lease.num});
    result.made = true;
    const QDate indexed = ValueDate(lease.dtIndex);
    const int months = GetMoisPeriode(lease.calendar.periodicite);
    if (!indexed.isValid() || months == 0 || indexed >= periodStart)
        return result;
    const double perDay = (lease.loyer - former) / (months * 30.0);
    // Brought to the amount format only: the rent rounding mode is for the rent itself.
    result.complement = RoundMtFormat(perDay * indexed.daysTo(periodStart), 0);
    result.periodText = indexed.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" au ")
                        + periodStart.addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
    return result;
}

} // namespace kvb
