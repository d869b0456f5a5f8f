/*
 * Turns the journal and limit chosen into SQL texts with their parameters, and works out the
 * balance at that limit. Planning touches no data; ReconciliationBalance later runs the plan's
 * laterTotal query, so it needs the plan built from the same request.
 */
#include "reconciliation/choice/reconciliationplan.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"

namespace kvb {

ReconciliationPlan PlanReconciliation(const ReconciliationRequest& request)
{
    ReconciliationPlan plan;
    plan.caption = request.baseCaption + QStringLiteral(" : Journal ") + request.journal + QStringLiteral(" \"")
                   + request.label.trimmed() + QStringLiteral("\"");
    // NUM settles ties, so that lines of equal RBQTRI or PIECE keep a fixed order.
    const QString order = request.sortByRbqTri ? QStringLiteral(" ORDER BY RBQTRI,NUM") : QStringLiteral(" ORDER BY PIECE,NUM");
    const platform::Variant journal(request.journal);
    // The parentheses are needed: AND binds tighter than OR, and without them null AVANCE lines of
    // other journals would be counted.
    const QString posted = QStringLiteral(" AND NOECR>1 AND (AVANCE=0 OR AVANCE IS NULL)");
    if (request.limitDate.isValid()) {
        const platform::Variant date(request.limitDate);
        plan.caption += QStringLiteral(" - Limité au ") + request.limitDate.toString(QStringLiteral("dd/MM/yyyy"));
        plan.limitDate = request.limitDate;
        // Lines go up to and including the date, while laterTotal starts strictly after it, so an
        // entry dated on the limit is not taken off the balance.
        plan.lines = {QStringLiteral("SELECT * FROM RBQ WHERE NUMJRL=? AND DATE<=?") + order, {journal, date}};
        plan.pieceTotals = {QStringLiteral("SELECT PIECE, SUM(MT) AS [TOTALPIECE] FROM RBQ WHERE NUMJRL=? AND DATE<=? "
                                           "GROUP BY PIECE ORDER BY PIECE"),
                            {journal, date}};
        plan.laterTotal = {QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE NUMJRL=? AND DATE>?") + posted,
                           {journal, date}};
        // Returning here is what makes the date win: limitedToEntry is not looked at.
        return plan;
    }
    plan.lines = {QStringLiteral("SELECT * FROM RBQ WHERE NUMJRL=?") + order, {journal}};
    plan.pieceTotals = {QStringLiteral("SELECT PIECE, SUM(MT) AS [TOTALPIECE] FROM RBQ WHERE NUMJRL=? "
                                       "GROUP BY PIECE ORDER BY PIECE"),
                        {journal}};
    // Without this limit either, laterTotal keeps its empty SQL and the balance is used as it is.
    if (request.limitedToEntry) {
        plan.caption += QStringLiteral(" - Limité à l'écr. n°") + QString::number(request.lastLoadedEntry);
        plan.laterTotal = {QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE NUMJRL=? AND NOECR>?") + posted,
                           {journal, request.lastLoadedEntry}};
    }
    return plan;
}

double ReconciliationBalance(const ReconciliationRequest& request, const ReconciliationPlan& plan)
{
    if (plan.laterTotal.sql.isEmpty())
        return request.balance;
    platform::db::Recordset total = MainDb().OpenRecordset(plan.laterTotal.sql, 4, plan.laterTotal.parameters);
    const double later = total.Eof() ? 0.0 : RowNumber(total, "TOT");
    total.Close();
    // A balance of 1000 with 250 posted after the limit gives 750. request.balance must therefore
    // have the same sign as the sums of MT.
    return request.balance - later;
}

} // namespace kvb
