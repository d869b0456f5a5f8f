#include "closing/daily/closingrange.h"

namespace kvb {

QString ClosingRangeWhere(const ClosingRange& range, int numjrl, bool pointing, QList<platform::Variant>& parameters)
{
    QString where = QStringLiteral("ECR.NUMCPT=CPT.NUM AND NOECR>0");
    if (range.Extract() && range.advance) {
        where += QStringLiteral(" AND AVANCE=9");
    } else {
        where += QStringLiteral(" AND ") + QLatin1String(ClosingPostedSql);
        if (range.Duplicate()) {
            where += QStringLiteral(" AND NOECR>=? AND NOECR<=?");
            parameters << range.from << range.to;
        } else if (range.Extract()) {
            where += QStringLiteral(" AND ECR.DATE>=? AND ECR.DATE<=?");
            parameters << range.dateFrom << range.dateTo;
            if (pointing && range.pointDate.isValid()) {
                where += range.pointFrom ? QStringLiteral(" AND DTPT1>=?") : QStringLiteral(" AND DTPT1=?");
                parameters << range.pointDate;
            }
        } else {
            where += QStringLiteral(" AND NOECR>?");
            parameters << range.lastClosed;
        }
    }
    if (numjrl >= 0) {
        where += QStringLiteral(" AND NUMJRL=?");
        parameters << numjrl;
    }
    return where;
}

QString ClosingRangeOrder(const ClosingRange& range)
{
    return range.Duplicate() ? QStringLiteral(" ORDER BY ECR.DATE,NOECR,ECR.NUM") : QStringLiteral(" ORDER BY NOECR,ECR.DATE,ECR.NUM");
}

} // namespace kvb
