#include "closing/daily/closingrange.h"

namespace kvb {

QString ClosingRangeWhere(const ClosingRange& range, int numjrl, bool pointing, QList<platform::Variant>& parameters)
{
    // The bound of the entry numbers comes first: the planner ranges the index over the first
    // bound it meets, and "NOECR>0" would have it walk the whole year.
    QString where = QStringLiteral("ECR.NUMCPT=CPT.NUM AND ");
    if (range.Extract() && range.advance) {
        where += QStringLiteral("NOECR>0 AND AVANCE=9");
    } else if (range.Duplicate()) {
        where += QStringLiteral("NOECR>=? AND NOECR<=? AND NOECR>0 AND ") + QLatin1String(ClosingPostedSql);
        parameters << range.from << range.to;
    } else if (range.Extract()) {
        where += QStringLiteral("NOECR>0 AND ") + QLatin1String(ClosingPostedSql) + QStringLiteral(" AND ECR.DATE>=? AND ECR.DATE<=?");
        parameters << range.dateFrom << range.dateTo;
        if (pointing && range.pointDate.isValid()) {
            where += range.pointFrom ? QStringLiteral(" AND DTPT1>=?") : QStringLiteral(" AND DTPT1=?");
            parameters << range.pointDate;
        }
    } else {
        where += QStringLiteral("NOECR>? AND NOECR>0 AND ") + QLatin1String(ClosingPostedSql);
        parameters << range.lastClosed;
    }
    if (numjrl >= 0) {
        // Only an extract by dates is found through the journal's index; lines found by their entry
        // numbers or in advance match the journal as an expression, which the planner cannot take
        // for an index holding a third of the year.
        const bool byDates = range.Extract() && !range.advance;
        where += byDates ? QStringLiteral(" AND NUMJRL=?") : QStringLiteral(" AND NUMJRL+0=?");
        parameters << numjrl;
    }
    return where;
}

QString ClosingRangeOrder(const ClosingRange& range)
{
    return range.Duplicate() ? QStringLiteral(" ORDER BY ECR.DATE,NOECR,ECR.NUM") : QStringLiteral(" ORDER BY NOECR,ECR.DATE,ECR.NUM");
}

} // namespace kvb
