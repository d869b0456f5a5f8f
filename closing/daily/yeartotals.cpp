/*
 * Sums the year's posted entry lines with one query grouped by journal, run in the constructor, so
 * the later lookups touch no database. The SQL text and its parameter list are built side by side.
 * When the ledger is asked for, the same rows also carry the sums from which its single figure is
 * made.
 */
#include "closing/daily/yeartotals.h"

#include "core/amounts/amounts.h"
#include "platform/db/values/daoconstants.h"

#include <cmath>

namespace kvb {

ClosingYearTotals::ClosingYearTotals(platform::db::Database db, const ClosingRange& range, bool ledger,
                                     const std::vector<int>& journals)
{
    if (!ledger && journals.empty())
        return;
    // Both sides of every journal and of the ledger in a single read of the year, where a
    // statement per sum read the year again each time.
    QString sql = QStringLiteral("SELECT NUMJRL, SUM(IIf(MT<0,MT,0)) AS [D], SUM(IIf(MT>0,MT,0)) AS [C]");
    if (ledger) {
        // The LEFT JOIN keeps lines whose account is missing: they still count in D and C of their
        // journal, while LD and LC leave them out.
        sql += QStringLiteral(", SUM(IIf(MT<0 AND NOT CPT.NUM IS NULL,MT,0)) AS [LD], "
                              "SUM(IIf(MT>0 AND NOT CPT.NUM IS NULL,MT,0)) AS [LC] FROM ECR LEFT JOIN CPT ON CPT.NUM=ECR.NUMCPT");
    } else {
        sql += QStringLiteral(" FROM ECR");
    }
    sql += QStringLiteral(" WHERE ") + QLatin1String(ClosingPostedSql) + QStringLiteral(" AND NOECR>0");
    QList<platform::Variant> parameters;
    // Each value must join the list in the order of its question mark, since they are matched by
    // position.
    if (range.Duplicate()) {
        sql += QStringLiteral(" AND NOECR<=?");
        parameters << range.to;
    }
    // An extract's one journal is read alone.
    if (!ledger && journals.size() == 1) {
        sql += QStringLiteral(" AND NUMJRL=?");
        parameters << journals.front();
    }
    platform::db::Recordset rs =
        db.OpenRecordset(sql + QStringLiteral(" GROUP BY NUMJRL"), platform::db::dbOpenForwardOnly, parameters);
    double ledgerDebit = 0, ledgerCredit = 0;
    std::map<int, Sides> read;
    for (; !rs.Eof(); rs.MoveNext()) {
        read[int(rs.Value("NUMJRL").number())] =
            Sides{RoundMtFormat(rs.Value("D").number(), 0), RoundMtFormat(rs.Value("C").number(), 0)};
        if (ledger) {
            ledgerDebit += rs.Value("LD").number();
            ledgerCredit += rs.Value("LC").number();
        }
    }
    rs.Close();
    // Debits are negative, so absolute values are added: LD -150 and LC 100 give 250.
    ledger_ = RoundMtFormat(std::fabs(RoundMtFormat(ledgerDebit, 0)) + std::fabs(RoundMtFormat(ledgerCredit, 0)), 0);
    // A requested journal without lines gets no entry here, and Journal() then answers zeros.
    for (int numjrl : journals) {
        if (const auto found = read.find(numjrl); found != read.end())
            journals_[numjrl] = found->second;
    }
}

ClosingYearTotals::Sides ClosingYearTotals::Journal(int numjrl) const
{
    const auto found = journals_.find(numjrl);
    return found == journals_.end() ? Sides{} : found->second;
}

} // namespace kvb
