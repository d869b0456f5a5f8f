#include "closing/yearend/storedstatements.h"

#include "closing/yearend/yearendrules.h"
#include "core/files/folders/folderarchives.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/officefolders.h"
#include "platform/db/recordset/recordset.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/variant.h"
#include "print/job/outputs/closingarchive.h"
#include "print/job/outputs/copyjob.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"

#include <QDir>
#include <QFile>

namespace kvb {

namespace {

QString storedDate(const platform::Variant& value)
{
    return value.isDate() ? platform::DateOfSerial(value.dateSerial()).toString(QStringLiteral("dd/MM/yyyy"))
                          : value.text();
}

// The account number of the journal's CPT row.
QString storedJournalAccount(platform::db::Database& db, const QString& jl)
{
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT NCPT FROM CPT WHERE TYPE=2 AND JL=?"), platform::db::dbOpenSnapshot, {jl});
    return rs.Eof() ? QString() : rs.Value("NCPT").text();
}

// One statement's pages onto the copy job, inside its archive document; errors skip it.
void storedAppendOne(const QString& folder, const QString& base, platform::db::Recordset& row,
                     platform::db::Database& db)
{
    PrintJobEngineState& engine = PrintJobEngine();
    const QString job = platform::MapPath(engine.JobPath);
    const QString number = QStringLiteral("%1").arg(qint64(row.Value("NUM").number()), 9, 10, QLatin1Char('0'));
    QFile::remove(job);
    if (!QFile::copy(platform::MapPath(folder + base + number + QStringLiteral(".RBQ")), job))
        QFile::copy(platform::MapPath(folder + QStringLiteral("KVB") + number + QStringLiteral(".RBQ")), job);
    if (!QFile::exists(job))
        return;
    const QString jl = row.Value("JL").text();
    try {
        // The archive's page numbers follow the copy job, where the pages land.
        engine.PageCounter = CopyPageCounter();
        BeginArchiveTocDoc(storedJournalAccount(db, jl) + QStringLiteral(" au ") + storedDate(row.Value("DATE")) +
                           QStringLiteral(" n° ecr. ") + row.Value("NOECR").text());
        const PrintJobHeader header = OpenPrintJobForRead();
        CopyPrintJobPages(1, header.PageCount, false);
        ClosePrintJob();
        engine.PageCounter = CopyPageCounter();
        EndArchiveTocDoc();
    } catch (...) {
        ClosePrintJob();
    }
}

} // namespace

bool AppendStoredStatements(const QString& databasePath, platform::db::Database db)
{
    if (db.isNothing())
        db = MainDb();
    PrintJobEngineState& engine = PrintJobEngine();
    const QString folder = OfficeFolders().BankReconciliation;
    const QString reopening = ReadPref(Pref::DateReouvertureExercice, db).trimmed();
    const QDate from = QDate::fromString(reopening, QStringLiteral("dd/MM/yyyy"));
    platform::db::Recordset rows = db.OpenRecordset(
        QStringLiteral("SELECT * FROM RBQIMP WHERE [DATE]>=? ORDER BY JL,[DATE],NOECR"), platform::db::dbOpenSnapshot,
        {from.isValid() ? platform::Variant(from) : platform::Variant(QDate(100, 1, 1))});

    AddPrintJobSection(QStringLiteral("Rapprochement bancaire"));
    ClosePrintJob();
    const QString jobPath = platform::MapPath(engine.JobPath);
    const QString copyPath = platform::MapPath(engine.CopyJobFile);
    QFile::remove(copyPath);
    QFile::rename(jobPath, copyPath);
    ReopenPrintJobCopy();
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress != nullptr)
        progress->ShowCancellable(QStringLiteral("Rapprochements bancaires"));
    const auto stopped = [progress] { return progress != nullptr && progress->StopRequested(); };

    ZipFolderToArchives(folder + QStringLiteral("RBQ.ZIP"));
    const QString base = StoredStatementBaseName(databasePath);
    for (; !rows.Eof() && !stopped(); rows.MoveNext()) {
        if (progress != nullptr)
            progress->SetText(QStringLiteral("Journal ") + rows.Value("JL").text() + QStringLiteral(" - ") +
                              storedDate(rows.Value("DATE")));
        storedAppendOne(folder, base, rows, db);
    }
    rows.Close();
    const QDir statements(platform::MapPath(folder));
    for (const QString& name : statements.entryList({QStringLiteral("*.RBQ")}, QDir::Files))
        QFile::remove(statements.filePath(name));

    if (progress != nullptr)
        progress->Unload();
    ClosePrintJobCopy();
    QFile::remove(jobPath);
    QFile::rename(copyPath, jobPath);
    ReopenPrintJob();
    return !stopped();
}

} // namespace kvb
