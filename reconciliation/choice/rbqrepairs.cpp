/*
 * Puts a journal's RBQ work rows back in step with the entry lines of ECR. The writing functions
 * pass through one helper that takes the posting lock and opens the transaction; the searches take
 * neither by themselves. Initialising and reloading share a pattern: clear the pointing dates and
 * the work rows, move parameter 5 back, then rebuild the journal. Reloading ends by searching the
 * rebuilt table for duplicates and deleting them in the same transaction.
 */
#include "reconciliation/choice/rbqrepairs.h"

#include "accounts/bank/rbqrebuild.h"
#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/workstation/posts/lockfile.h"
#include "platform/db/statements/nativestatement.h"
#include "platform/db/statements/transaction.h"

namespace kvb {

namespace {

// The transaction is nested in the lock, so it is over before the lock is released. The result
// tells whether the lock was taken.
bool repairsUnderLock(const std::function<void()>& work)
{
    return RunUnderLockRec(lockrec::Posting, [&work] { platform::db::RunInTransaction(work); });
}

// The number before the first posted entry from date on, as parameter 5 holds it; none when no
// entry is dated so late.
QString repairsEntryBefore(const QDate& date, const QString& none)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT MIN(NOECR) AS FIRST FROM ECR WHERE NOECR>1 AND [DATE]>=? AND (AVANCE=0 OR AVANCE IS NULL)"),
        platform::db::dbOpenSnapshot, {platform::Variant(date)});
    // MIN over no row still returns one row, holding null, so the null must be tested as well as
    // the end of the set.
    const platform::Variant first = rs.Eof() ? platform::Variant::Null() : rs.Value(0);
    rs.Close();
    // If the first entry from the date on is 120, the answer is "119", so that 120 counts again as
    // not yet loaded.
    return first.isNull() ? none : QString::number(qint64(first.number()) - 1);
}

// Opens no transaction of its own; both callers run it inside repairsUnderLock, so a failure
// undoes the whole list.
void repairsDeleteRows(const QList<qint64>& rows)
{
    for (const qint64 num : rows)
        MainDb().Execute(QStringLiteral("DELETE * FROM RBQ WHERE NUM=?"), {double(num)}, platform::db::dbFailOnError);
}

} // namespace

PendingRbqRange PendingRbqRowsBefore(qint32 journal, const QDate& date)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT MIN([DATE]) AS FIRST, MAX([DATE]) AS LAST FROM RBQ WHERE NUMJRL=? AND [DATE]<?"),
        platform::db::dbOpenSnapshot, {journal, platform::Variant(date)});
    PendingRbqRange range;
    // The aggregate gives null when nothing is pending, and the range then keeps its invalid
    // dates.
    if (!rs.Eof() && !rs.Value(0).isNull()) {
        range.first = ValueDate(rs.Value(0));
        range.last = ValueDate(rs.Value(1));
    }
    rs.Close();
    return range;
}

bool InitialiseReconciliation(qint32 journal, const QDate& date, const QDate& dropPendingUpTo)
{
    const platform::Variant from(date);
    return repairsUnderLock([&] {
        MainDb().Execute(QStringLiteral("DELETE * FROM RBQ WHERE NUMJRL=? AND [DATE]>=?"), {journal, from}, platform::db::dbFailOnError);
        // Selected by the entry's own date, whereas ReloadReconciliation selects by the date in
        // DTPT1. Entry 1 is left alone in both.
        MainDb().Execute(QStringLiteral("UPDATE ECR SET DTPT1=NULL WHERE NUMJRL=? AND [DATE]>=? AND NOECR>1"), {journal, from},
                         platform::db::dbFailOnError);
        WritePref(Pref::NoEcrDerniereEcrChargeeRbq, repairsEntryBefore(date, QStringLiteral("1")));
        // An invalid date means that the older pending rows are kept.
        if (dropPendingUpTo.isValid())
            MainDb().Execute(QStringLiteral("DELETE * FROM RBQ WHERE NUMJRL=? AND [DATE]<=?"),
                             {journal, platform::Variant(dropPendingUpTo)}, platform::db::dbFailOnError);
        // Comes last, once the rows, the pointing dates and parameter 5 are in their new state.
        RebuildRbqHoldingLock(journal);
    });
}

// Compares, for each group of work rows, their number with that of the matching ECR lines. Three
// rows for one line leave two duplicates; two rows for two lines are legitimate and are passed
// over. The search covers every journal.
RbqDuplicates FindRbqDuplicates()
{
    RbqDuplicates found;
    platform::db::NativeStatement groups(
        MainDb(), "SELECT PIECE, DATE, NUMJRL, COUNT(*) FROM RBQ GROUP BY DATE, PIECE, NUMJRL HAVING COUNT(*)>1 "
                  "ORDER BY DATE, PIECE, NUMJRL");
    while (groups.Step()) {
        const QString piece = groups.Text(0);
        const QString date = groups.Text(1);
        const qint64 journal = groups.Integer(2);
        const qint64 rows = groups.Integer(3);
        platform::db::NativeStatement lines(MainDb(), "SELECT COUNT(*) FROM ECR WHERE PIECE=?1 AND DATE=?2 AND NUMJRL=?3");
        lines.BindValue(1, platform::Variant(piece));
        lines.BindValue(2, platform::Variant(date));
        lines.BindInteger(3, journal);
        const qint64 copied = lines.Step() ? lines.Integer(0) : 0;
        // With no matching line there is no telling how many rows to keep, so the group is left
        // alone.
        if (copied < 1 || copied >= rows)
            continue;
        found.pieces << piece;
        // Skips as many rows as there are lines, lowest NUM first, and returns the rest. SQLite
        // accepts OFFSET only after a LIMIT, and -1 sets no limit.
        platform::db::NativeStatement extra(MainDb(),
                                            "SELECT NUM FROM RBQ WHERE PIECE=?1 AND DATE=?2 AND NUMJRL=?3 ORDER BY NUM LIMIT -1 OFFSET ?4");
        extra.BindValue(1, platform::Variant(piece));
        extra.BindValue(2, platform::Variant(date));
        extra.BindInteger(3, journal);
        extra.BindInteger(4, copied);
        while (extra.Step())
            found.rows << extra.Integer(0);
    }
    return found;
}

bool DeleteRbqRows(const QList<qint64>& rows)
{
    return repairsUnderLock([&rows] { repairsDeleteRows(rows); });
}

// Releases what was pointed from the date on, even for entries dated earlier: one of November
// pointed in December is freed by a reload from 1 December.
ReloadOutcome ReloadReconciliation(qint32 journal, const QDate& date)
{
    ReloadOutcome outcome;
    const platform::Variant from(date);
    outcome.ran = repairsUnderLock([&] {
        WritePref(Pref::NoEcrDerniereEcrChargeeRbq, repairsEntryBefore(date, QStringLiteral("0")));
        MainDb().Execute(QStringLiteral("UPDATE ECR SET DTPT1=NULL WHERE NUMJRL=? AND DTPT1>=? AND NOECR>1"), {journal, from},
                         platform::db::dbFailOnError);
        MainDb().Execute(QStringLiteral("DELETE * FROM RBQ WHERE NUMJRL=? AND [DATE]>=?"), {journal, from}, platform::db::dbFailOnError);
        RebuildRbqHoldingLock(journal);
        // Must follow the rebuild, to see the rows it has just loaded. Duplicates of other
        // journals are found and dropped too.
        outcome.dropped = FindRbqDuplicates();
        repairsDeleteRows(outcome.dropped.rows);
    });
    return outcome;
}

} // namespace kvb
