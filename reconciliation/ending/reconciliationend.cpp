/*
 * Ends a reconciliation by printing its statement, recording the pointed lines and filing the
 * print in the archive. The lines come from RBQTMP, joined to RBQ, and are held in memory while
 * the tables change. The print job is closed before the posting lock is taken; under the lock, one
 * transaction dates the entries, removes them from RBQ and adds the RBQIMP row whose number names
 * the archived file. A separate flag carries a request to reopen from one caller to the next.
 */
#include "reconciliation/ending/reconciliationend.h"

#include "accounts/bank/rbqsnapshot.h"
#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/records/rowvalues.h"
#include "core/files/operations/dirpath.h"
#include "core/files/folders/folderarchives.h"
#include "core/files/progress/scopedprogress.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/officefolders.h"
#include "core/workstation/posts/lockfile.h"
#include "platform/db/statements/transaction.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"

namespace kvb {

namespace {

bool endReopenRequested = false;

struct EndLine {
    QString piece;
    QDate date;
    qint32 noecr = 0;
    QDate statement;
};

// The whole list is read before anything is written, because endPointLine deletes the RBQ rows
// this join relies on. A temporary row without its RBQ row is left out.
QList<EndLine> endPointedLines()
{
    QList<EndLine> lines;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT RBQTMP.PIECE AS PIECE, RBQ.[DATE] AS LINEDATE, RBQ.NOECR AS NOECR, RBQTMP.DTPT1 AS DTPT1 "
                       "FROM RBQTMP,RBQ WHERE NUMECR=RBQ.NUM ORDER BY RBQTMP.PIECE"),
        platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        lines.append({RowText(rs, "PIECE"), RowDate(rs, "LINEDATE"), qint32(RowNumber(rs, "NOECR")), RowDate(rs, "DTPT1")});
    rs.Close();
    return lines;
}

// Carries one line's statement date into RBQ_DT, ECR and, if asked, RBQINSPECT, then drops the
// line from RBQ. It relies on the caller's transaction to keep these writes together.
void endPointLine(const EndLine& line, qint32 journal, bool snapshot)
{
    const platform::Variant statement(line.statement);
    platform::db::Recordset known = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM RBQ_DT WHERE PIECE=? AND [DATE]=?"),
                                                           platform::db::dbOpenSnapshot, {line.piece, platform::Variant(line.date)});
    // Looking first keeps a single RBQ_DT row for a piece and date; pointing the same pair again
    // changes its DTPT1.
    const bool exists = !known.Eof();
    known.Close();
    if (exists)
        MainDb().Execute(QStringLiteral("UPDATE RBQ_DT SET DTPT1=? WHERE PIECE=? AND [DATE]=?"),
                         {statement, line.piece, platform::Variant(line.date)}, platform::db::dbFailOnError);
    else
        MainDb().Execute(QStringLiteral("INSERT INTO RBQ_DT (PIECE, [DATE], DTPT1) VALUES (?, ?, ?)"),
                         {line.piece, platform::Variant(line.date), statement}, platform::db::dbFailOnError);
    // The order matches the three conditions of the statements below; the updates put the
    // statement date in front for their SET.
    const QList<platform::Variant> where{line.piece, journal, line.noecr};
    MainDb().Execute(QStringLiteral("UPDATE ECR SET DTPT1=? WHERE PIECE=? AND NUMJRL=? AND NOECR=?"), QList<platform::Variant>{statement} + where,
                     platform::db::dbFailOnError);
    if (snapshot)
        MainDb().Execute(QStringLiteral("UPDATE RBQINSPECT SET DTPT1=? WHERE PIECE=? AND NUMJRL=? AND NOECR=?"),
                         QList<platform::Variant>{statement} + where, platform::db::dbFailOnError);
    // Lines sharing piece, journal and entry go together at the first of them. The later ones
    // still update ECR from memory, so the last one's statement date stays.
    MainDb().Execute(QStringLiteral("DELETE * FROM RBQ WHERE PIECE=? AND NUMJRL=? AND NOECR=?"), where, platform::db::dbFailOnError);
}

QString endBaseName()
{
    QString name = MainDb().Name();
    const qsizetype slash = qMax(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/'));
    name = name.mid(slash + 1);
    // Takes off a dot and three characters: "KVB.MDB" gives "KVB".
    return name.left(name.size() - 4);
}

} // namespace

QString ReconciliationArchiveName(qint64 num)
{
    return OfficeFolders().BankReconciliation + endBaseName() + QStringLiteral("%1").arg(num, 9, 10, QLatin1Char('0'))
           + QStringLiteral(".RBQ");
}

// Expects a closed print job, since it archives the file at the engine's JobPath. The row is
// inserted first because its number is part of the archive's name.
qint64 AddRBQIMP(const ReconciliationPrintInput& input, const QDate& statementDate)
{
    // Without a typed limit, the reconciliation is filed at the accounting date.
    const QString limit = input.limitDate.isValid() ? input.limitDate.toString(QStringLiteral("dd/MM/yyyy")) : ReadPref(Pref::DateComptable);
    const QString journal = QStringLiteral("%1").arg(qint64(platform::Val(input.journalCode)), 2, 10, QLatin1Char('0'));
    MainDb().Execute(QStringLiteral("INSERT INTO RBQIMP (JL, NOECR, [DATE], DTRELEVE, SLD, SLDBQ) VALUES (?, ?, ?, ?, ?, ?)"),
                     {journal, GetLastNoEcrRenum(limit), ValueDate(platform::Variant(limit)), platform::Variant(statementDate),
                      input.accountingBalance, input.bankBalance},
                     platform::db::dbFailOnError);
    // Takes the highest NUM as that of the row just inserted, which holds as long as nobody
    // inserts in between; ValidateReconciliation calls this under the posting lock.
    platform::db::Recordset last = MainDb().OpenRecordset(QStringLiteral("SELECT MAX(NUM) AS LAST FROM RBQIMP"), platform::db::dbOpenSnapshot);
    const qint64 num = qint64(RowNumber(last, "LAST"));
    last.Close();
    MakeDirPath(OfficeFolders().BankReconciliation);
    ZipToFolderArchive(PrintJobEngine().JobPath, ReconciliationArchiveName(num), true);
    return num;
}

// Returns false when no line is pointed, when the lock is not taken or when a step throws, and a
// message is shown in the last case. True means the transaction has gone through.
bool ValidateReconciliation(const ReconciliationPrintInput& input)
{
    const QList<EndLine> lines = endPointedLines();
    if (lines.isEmpty())
        return false;
    // The flag is set on a copy for the print; the caller's input stays as it was.
    ReconciliationPrintInput validating = input;
    validating.validating = true;
    QDate statement;
    // An invalid date sorts before the valid ones, so the first real date replaces it. Lines of
    // 28/11 and 30/11 file the statement at 30/11.
    for (const EndLine& line : lines)
        statement = qMax(statement, line.statement);
    const qint32 journal = qint32(platform::Val(input.journalCode));
    try {
        // Printed while the lines are still in RBQ, and before the lock, so that other posts are
        // not kept waiting by it.
        OpenPrintJob(input.caption);
        PrintReconciliationStatement(validating);
        ClosePrintJob();
        const bool snapshot = !GetDtInspectRbq(input.journalCode).isEmpty();
        ScopedProgress progress(QStringLiteral("Fin du rappochement bancaire"));
        const bool locked = RunUnderLockRec(lockrec::Posting, [&] {
            platform::db::RunInTransaction([&] {
                qsizetype done = 0;
                for (const EndLine& line : lines) {
                    // The count is read before it is raised: four lines show 0, 25, 50 and 75 %.
                    // The list is not empty here, so the division holds.
                    progress.SetText(QStringLiteral("Mise à jour des dates de pointage ")
                                  + platform::Format(double(done++) / double(lines.size()), QStringLiteral("###.## %")));
                    endPointLine(line, journal, snapshot);
                }
                // Last, so that a failure of the writes above files nothing in the archive.
                progress.Show(input.caption, QStringLiteral("Archivage de l'édition, veuillez patienter..."));
                AddRBQIMP(input, statement);
            });
        });
        // The statement has been printed to the job by now, but no table has been changed.
        if (!locked)
            return false;
    } catch (...) {
        // Reached by an error in the print as well as in the writes.
        platform::ui::MsgBox(QStringLiteral("Le pointage n'a pas pu être enregistré : rien n'a été modifié et le pointage reste "
                                            "à l'écran."),
                             platform::ui::vbCritical, QStringLiteral("Fin du pointage"));
        return false;
    }
    return true;
}

void RequestReconciliationReopen()
{
    endReopenRequested = true;
}

// Reading clears the flag, so one request is answered once; several requests made before the
// reading count as one.
bool TakeReconciliationReopenRequest()
{
    const bool requested = endReopenRequested;
    endReopenRequested = false;
    return requested;
}

} // namespace kvb
