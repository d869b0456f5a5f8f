/*
 * Builds the list of leases due for revision and the text of their index cell. LeasesToIndex
 * selects leases by next revision date, then works out for each the next call, its period, and the
 * percentage or the quarter and index to apply. It writes nothing to the leases; the nine-year
 * flag and the index values come from the same functions the indexation uses.
 */
#include "rents/indexation/leasestoindex.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/leases/leaserevision.h"
#include "core/leases/rentcalendar.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "rents/indexation/leaseindexation.h"
#include "rents/indices/rentindices.h"

namespace kvb {

QString RevisionQuarter(const QString& base, bool threeYearly)
{
    // The provisional mark is not carried to the new quarter, whose own state is found by the
    // lookup: 3/2023P gives 3/2024, or 3/2026 for a three-yearly revision.
    const QString bare = IsProvisionalQuarter(base) ? base.left(base.size() - 1) : base;
    if (bare.isEmpty())
        return {};
    return bare.left(1) + u'/' + QString::number(bare.right(4).toInt() + (threeYearly ? 3 : 1));
}

QString LeaseToIndexValueText(const LeaseToIndex& lease)
{
    if (lease.percentage > 0)
        return FormatNum(lease.percentage, AmountFormat()) + QStringLiteral(" %");
    // A value below 0.01 counts as not known, which covers the 0 left when no row matched.
    if (lease.value < 0.01)
        return {};
    return lease.typeIndice == 0 ? FormatNum(lease.value, QStringLiteral("### ###")).trimmed() : FormatNum(lease.value, AmountFormat());
}

std::optional<QList<LeaseToIndex>> LeasesToIndex(platform::db::Database db, platform::db::Database indices, int months,
                                                 const QDate& workDate, int leadDays, const LeasesToIndexProgress& progress)
{
    // Days are added before months: 10 January with 20 lead days and 2 months gives 30 March.
    const QDate horizon = workDate.addDays(leadDays).addMonths(months);
    // Leases whose DTNEXTINDEX or NONINDEXABLE is Null are left out, since neither comparison
    // holds for Null.
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT BAIL.NUM AS LEASENUM, CPT.LIB AS LOCLIB, NOBAIL, TYPEBAIL, DUREE, DTENTREE, DTFIN, DTINDEX, "
                       "DTNEXTINDEX, TYPEINDICE, INDICE, PRCINDEX, TERME, DTAPPEL, PERIODICITE, ALIGNECIVIL, AVISDECALE "
                       "FROM BAIL, CPT WHERE BAIL.NUMLOC=CPT.NUM AND DTNEXTINDEX<=? AND NONINDEXABLE=0 ORDER BY DTNEXTINDEX, CPT.LIB"),
        platform::db::dbOpenSnapshot, {horizon});
    QList<LeaseToIndex> leases;
    if (rs.Eof()) {
        rs.Close();
        return leases;
    }
    // DAO counts only the rows visited, so the last one is reached before RecordCount is read. The
    // empty case has to return earlier, as there is no last row to move to.
    rs.MoveLast();
    const double count = double(rs.RecordCount());
    rs.MoveFirst();
    for (int done = 0; !rs.Eof(); rs.MoveNext(), ++done) {
        if (progress && progress(done / count)) {
            rs.Close();
            return std::nullopt;
        }
        // Only the fields needed below and by NineYearRevision are filled; the others, such as the
        // rent, keep their defaults.
        LeaseIndexing lease;
        lease.num = qint32(RowNumber(rs, "LEASENUM"));
        lease.typeBail = int(RowNumber(rs, "TYPEBAIL"));
        lease.typeIndice = int(RowNumber(rs, "TYPEINDICE"));
        lease.indice = RowText(rs, "INDICE");
        lease.prcIndex = RowNumber(rs, "PRCINDEX");
        lease.dtIndex = rs.Value("DTINDEX");
        lease.calendar = LeaseCalendarOf(rs);
        const QDate end = ValueDate(lease.calendar.dtFin);
        const QDate lastIndex = ValueDate(lease.dtIndex);
        // Drops leases that ended more than leadDays before the working date, and those without a
        // last indexation, from which the revision date is counted.
        if ((end.isValid() && end < workDate.addDays(-leadDays)) || !lastIndex.isValid())
            continue;
        LeaseToIndex row;
        row.num = lease.num;
        row.noBail = RowText(rs, "NOBAIL");
        row.tenant = RowText(rs, "LOCLIB");
        row.code = GetCodeDureeRevision(lease.typeBail, int(RowNumber(rs, "DUREE")));
        row.terme = lease.calendar.terme;
        row.revision = lastIndex.addMonths(GetMoisRevision(lease.typeBail));
        const QDate lastCall = ValueDate(lease.calendar.dtAppel);
        QString call = lastCall.isValid() ? lastCall.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        row.nextCall = ValueDate(GetDateAppelSuivante(call, lease.calendar, leadDays));
        if (row.nextCall.isValid())
            GetPeriodeBail(lease.calendar, row.nextCall, row.start, row.end);
        // A lease with terme 0 stays only if its next call, moved on by months, reaches the
        // revision: a call on 1 March with 2 months keeps a revision of 1 May and drops one of 15
        // May.
        if (row.terme == 0 && !(row.nextCall.isValid() && row.nextCall.addMonths(months) >= row.revision))
            continue;
        row.typeIndice = lease.typeIndice;
        row.percentage = lease.prcIndex;
        if (row.percentage <= 0) {
            row.quarter = RevisionQuarter(lease.indice, row.code.endsWith(u'T'));
            // The lookup may rewrite row.quarter, adding the mark when only a provisional value
            // exists.
            if (!row.quarter.isEmpty())
                row.value = GetIndiceTrimestre(indices, row.quarter, lease.typeIndice);
        }
        row.nineYears = NineYearRevision(lease, workDate);
        leases.append(row);
    }
    rs.Close();
    return leases;
}

} // namespace kvb
