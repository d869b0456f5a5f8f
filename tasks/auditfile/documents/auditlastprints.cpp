#include "tasks/auditfile/documents/auditlastprints.h"

#include "accounts/records/rowvalues.h"
#include "core/files/folders/folderarchives.h"
#include "core/records/year/maindb.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/error.h"
#include "print/job/outputs/copyjob.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"
#include "reconciliation/archive/reconciliationarchive.h"
#include "tasks/auditfile/documents/auditreconciliation.h"

#include <QFile>

namespace kvb {

namespace {

// The NUM of the journal's last reconciliation up to date; 0 when none.
qint64 auditlastprintsLast(const QString& journal, const QDate& date, bool byStatementDate)
{
    const QString sql = byStatementDate
                            ? QStringLiteral("SELECT NUM FROM RBQIMP WHERE JL=? AND DTRELEVE<=? ORDER BY DTRELEVE, NOECR, NUM")
                            : QStringLiteral("SELECT NUM FROM RBQIMP WHERE JL=? AND [DATE]<=? ORDER BY [DATE], NOECR, NUM");
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, {journal, date});
    qint64 num = 0;
    for (; !rs.Eof(); rs.MoveNext())
        num = qint64(RowNumber(rs, "NUM"));
    rs.Close();
    return num;
}

void auditlastprintsReplace(const QString& source, const QString& target)
{
    const QString to = platform::MapPath(target);
    QFile::remove(to);
    QFile::copy(platform::MapPath(source), to);
}

} // namespace

void DoAddLastRBQ(const QDate& date, bool byStatementDate)
{
    PrintJobEngineState& engine = PrintJobEngine();
    const QString job = engine.JobPath;
    auditlastprintsReplace(job, engine.CopyJobFile);
    ReopenPrintJobCopy();
    try {
        for (const QString& journal : AuditBankJournals()) {
            if (journal.isEmpty())
                continue;
            const qint64 num = auditlastprintsLast(journal, date, byStatementDate);
            if (num == 0)
                continue;
            QFile::remove(platform::MapPath(job));
            ZipAndMoveFile(ArchivedReconciliationPath(num), job);
            if (!QFile::exists(platform::MapPath(job)))
                continue;
            const PrintJobHeader header = OpenPrintJobForRead();
            CopyPrintJobPages(1, header.PageCount, false);
            ClosePrintJob();
        }
    } catch (...) {
        ClosePrintJobCopy();
        throw;
    }
    ClosePrintJobCopy();
    auditlastprintsReplace(engine.CopyJobFile, job);
}

} // namespace kvb
