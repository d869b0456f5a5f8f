// The bank reconciliation beside raw SQLite doing the same work: the work table rebuilt on a year
// of 1,000,000 entry lines of which 200,000 are on the bank journal (first run, then the
// incremental run that finds nothing new), and the reconciliation window opening on 50,000
// outstanding rows (the list, the piece totals, the first line of each piece, the balances).
#include "accounts/bank/rbqrebuild.h"
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/workstation/posts/lockfile.h"
#include "platform/db/files/database.h"
#include "reconciliation/pointing/pointingsession.h"
#include "schema/catalogue/newdatabase.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace db = platform::db;

namespace {

// A year written through raw SQLite: bank journal 12 and a client; one line in five on the bank,
// receipts and letter-cheques of one or two lines each.
QString MakeYear(const QString& name, int lines)
{
    const QString file = kvbbench::BenchFolder().filePath(name);
    db::Database year = kvb::CreateAccountingYearDb(file);
    kvb::InstallMainDb(year);
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("31/12/2026"));
    // The key returned here is bound as NUMCPT in the loop. The account is tied to journal "12",
    // the journal its lines are given below and the one the raw rebuild filters on.
    const int bank = kvbbench::AddAccount(year, "", "51210000", 2, "12");
    const int client = kvbbench::AddAccount(year, "4110", "000001", 0, "");
    // The main database is forgotten and the year closed before the raw connection opens the same
    // file, so the two never hold it together.
    kvb::ForgetMainDb();
    year.Close();
    sqlite3* raw = kvbbench::OpenRaw(file);
    // Without this transaction SQLite would commit after each insert, and filling a year of a
    // million lines would take far longer.
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = kvbbench::PrepareRaw(
        raw, "INSERT INTO ECR (AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, CODELF, NUMLF, LIBELLE, MT, REFSAISIE, CENTRALISE, "
             "CREDIT_CPT, DEBIT_CPT, DEV) VALUES (0, ?, ?, ?, ?, ?, '', 0, 'REGLEMENT', ?, '', 0, 0, 0, 0)");
    for (int i = 0; i < lines; ++i) {
        // Two successive lines share an entry and numbering starts at 2, because the rebuild takes
        // only NOECR above 1. With 1,000,000 lines the last entry is 499999 + 2 = 500001, under
        // the 800000 bound of the raw query.
        const int entry = i / 2 + 2;
        const bool onBank = i % 5 == 0;
        // Dates rise evenly with the entry, and both lines of an entry get the same one. Integer
        // division makes the last day 499999 * 364 / 500000 = 363 days after 1 January, so the
        // year is never left. The product is taken in int, which bounds how many lines can be
        // asked for.
        const QByteArray date = QDate(2026, 1, 1).addDays(i / 2 * 364 / (lines / 2)).toString(Qt::ISODate).toLatin1();
        const QByteArray piece =
            (QChar(entry % 2 == 0 ? u'L' : u'R') + QStringLiteral("%1").arg(entry / 3, 7, 10, QLatin1Char('0'))).toLatin1();
        sqlite3_bind_int(insert, 1, entry);
        sqlite3_bind_int(insert, 2, onBank ? bank : client);
        sqlite3_bind_int(insert, 3, onBank ? 12 : 30);
        // SQLITE_TRANSIENT makes SQLite take its own copy, as the byte arrays die at the end of
        // each turn.
        sqlite3_bind_text(insert, 4, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, piece.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 6, i % 2 == 0 ? -40.0 - i % 7 : 40.0 + i % 7);
        if (const char* refused = kvbbench::StepRaw(raw, insert))
            qFatal("%s", refused);
    }
    // The statement has to be finalized before the close: sqlite3_close refuses a connection that
    // still has one.
    sqlite3_finalize(insert);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    return file;
}

const QString& LargeYear()
{
    // Built on the first call and kept for the whole run. The benchmarks work on copies, so this
    // file must stay as generated, with an empty work table.
    static const QString path = MakeYear(QStringLiteral("LARGE.MDB"), 1000000);
    return path;
}

// 250,000 lines: 50,000 outstanding bank rows once rebuilt.
const QString& WindowYear()
{
    static const QString path = [] {
        const QString file = MakeYear(QStringLiteral("WINDOW.MDB"), 250000);
        db::Database year = db::Database::Open(file);
        kvb::InstallMainDb(year);
        kvb::SetOccLockFilePath(file + QStringLiteral(".OCC"));
        kvb::OpenOccLockFile();
        // The rebuild needs the year installed and the lock file open. It fills RBQ once, here, so
        // that both window benchmarks read the same rows and neither pays for it.
        kvb::RebuildRbq(0);
        kvb::CloseOccLockFile();
        kvb::ForgetMainDb();
        year.Close();
        return file;
    }();
    return path;
}

QString FreshCopy(benchmark::State& state, const QString& source)
{
    // Copying the year is kept out of the measure. The timer runs again on return, so whatever the
    // caller does next counts.
    state.PauseTiming();
    const QString copy = kvbbench::BenchFolder().filePath(QStringLiteral("WORK.MDB"));
    // QFile::copy does not overwrite, so the copy left by the previous run must go first;
    // otherwise the next run would start on a work table already filled.
    QFile::remove(copy);
    QFile::copy(source, copy);
    state.ResumeTiming();
    return copy;
}

// Takes the bank lines with no DTPT1, above the entry number given, and not yet in RBQ under the
// same number and date. RBQTRI is left empty, which is how the second step recognises the rows
// just added.
const char* const rawRebuild =
    "INSERT INTO RBQ (NOECR, DATE, NUMDANSECR, NUMJRL, MT, PIECE, LIBELLE, CPT, RBQTRI) "
    "SELECT ECR.NOECR, ECR.DATE, ECR.NUM, ECR.NUMJRL, ECR.MT, ECR.PIECE, ECR.LIBELLE, CPT.NCPT || ' ' || CPT.LIB, '' "
    "FROM ECR JOIN CPT ON ECR.NUMCPT=CPT.NUM WHERE ECR.DTPT1 IS NULL AND ECR.NOECR>1 AND ECR.NOECR<800000 AND ECR.NOECR>?1 "
    "AND substr(ECR.PIECE,1,1) IN ('L','R','B','V','E','P','C') AND ECR.AVANCE=0 AND ECR.NUMJRL=12 "
    "AND NOT EXISTS (SELECT 1 FROM RBQ WHERE RBQ.NUMDANSECR=ECR.NUM AND RBQ.DATE=ECR.DATE)";

void RawRebuild(sqlite3* raw, int from)
{
    sqlite3_stmt* insert = kvbbench::PrepareRaw(raw, rawRebuild);
    sqlite3_bind_int(insert, 1, from);
    // A single step runs the whole INSERT ... SELECT, as it returns no rows.
    sqlite3_step(insert);
    sqlite3_finalize(insert);
    // The sort key is the piece's letter, its first date, the piece, then the line's own date. A
    // line of L0000004 dated 2026-01-01, also the piece's first date, gets
    // L20260101L000000420260101, so the lines of a piece stay together. The indexed temporary
    // table saves searching RBQ for the first date of each row. It is dropped at the end because
    // the repeated case runs this again on the same connection, where creating it twice would
    // fail.
    sqlite3_exec(raw,
                 "CREATE TEMP TABLE FIRSTDATES AS SELECT PIECE AS P, NUMJRL AS J, MIN(DATE) AS D FROM RBQ GROUP BY PIECE, NUMJRL; "
                 "CREATE INDEX temp.FIRSTKEY ON FIRSTDATES(P, J); "
                 "UPDATE RBQ SET RBQTRI=substr(PIECE,1,1) || replace((SELECT D FROM FIRSTDATES WHERE P=RBQ.PIECE AND J=RBQ.NUMJRL),'-','') "
                 "|| PIECE || replace(DATE,'-','') WHERE RBQTRI=''; DROP TABLE FIRSTDATES",
                 nullptr, nullptr, nullptr);
}

void Rebuild(benchmark::State& state, bool twice)
{
    (void)LargeYear();
    // Opening and closing the year are timed here, as they are on the raw side. LargeYear has
    // already been called, so generating it does not enter the measure.
    for (auto _ : state) {
        const QString copy = FreshCopy(state, LargeYear());
        db::Database year = db::Database::Open(copy);
        kvb::InstallMainDb(year);
        kvb::SetOccLockFilePath(copy + QStringLiteral(".OCC"));
        kvb::OpenOccLockFile();
        // The first rebuild only prepares the work table, untimed; the measured one then finds
        // every line already there.
        if (twice) {
            state.PauseTiming();
            kvb::RebuildRbq(0);
            state.ResumeTiming();
        }
        kvb::RebuildRbq(0);
        kvb::CloseOccLockFile();
        kvb::ForgetMainDb();
        year.Close();
    }
}

void RawRebuildCase(benchmark::State& state, bool twice)
{
    (void)LargeYear();
    for (auto _ : state) {
        const QString copy = FreshCopy(state, LargeYear());
        sqlite3* raw = kvbbench::OpenRaw(copy);
        if (twice) {
            state.PauseTiming();
            RawRebuild(raw, 0);
            state.ResumeTiming();
        }
        // No generated entry goes above 500001, so starting from 600000 selects nothing: this is
        // the incremental run with no new line.
        RawRebuild(raw, twice ? 600000 : 0);
        sqlite3_close(raw);
    }
}

void BM_Rebuild_First(benchmark::State& state) { Rebuild(state, false); }
void BM_Rebuild_FirstRaw(benchmark::State& state) { RawRebuildCase(state, false); }
void BM_Rebuild_Again(benchmark::State& state) { Rebuild(state, true); }
void BM_Rebuild_AgainRaw(benchmark::State& state) { RawRebuildCase(state, true); }

void BM_Window_Opening(benchmark::State& state)
{
    db::Database year = db::Database::Open(WindowYear());
    kvb::InstallMainDb(year);
    // Both queries receive the journal as a bound value. The list follows the sort key built by
    // the rebuild, then NUM to settle equal keys.
    const kvb::PointingSetup setup{
        .journalCode = QStringLiteral("12"),
        .lines = {QStringLiteral("SELECT * FROM RBQ WHERE NUMJRL=? ORDER BY RBQTRI,NUM"), {QStringLiteral("12")}},
        .totals = {QStringLiteral("SELECT PIECE, SUM(MT) AS [TOTALPIECE] FROM RBQ WHERE NUMJRL=? GROUP BY PIECE ORDER BY PIECE"),
                   {QStringLiteral("12")}}};
    // A new session at each turn, so that its construction is measured with the loading and
    // nothing is kept from the turn before.
    for (auto _ : state) {
        kvb::PointingSession session(setup);
        session.Reload();
        state.counters["rows"] = double(session.Rows().size());
    }
    kvb::ForgetMainDb();
    year.Close();
}

void BM_Window_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(WindowYear());
    for (auto _ : state) {
        int rows = 0;
        // One query for each thing the window needs: the list, the piece totals, the first line of
        // each piece, the balance and the content of RBQTMP.
        for (const char* sql : {"SELECT NUM, PIECE, DATE, MT, CPT, LIBELLE, NOECR FROM RBQ WHERE NUMJRL=12 ORDER BY RBQTRI, NUM",
                                "SELECT PIECE, SUM(MT) FROM RBQ WHERE NUMJRL=12 GROUP BY PIECE ORDER BY PIECE",
                                "SELECT PIECE, MIN(NUM) FROM RBQ WHERE NUMJRL=12 GROUP BY PIECE", "SELECT SUM(MT) FROM RBQ WHERE NUMJRL=12",
                                "SELECT NUMECR FROM RBQTMP"}) {
            sqlite3_stmt* select = kvbbench::PrepareRaw(raw, sql);
            while (sqlite3_step(select) == SQLITE_ROW) {
                // Each column is fetched as text, so SQLite has to produce every value instead of
                // merely stepping over the rows.
                for (int column = 0; column < sqlite3_column_count(select); ++column)
                    benchmark::DoNotOptimize(sqlite3_column_text(select, column));
                ++rows;
            }
            sqlite3_finalize(select);
        }
        // This adds up the rows of all five queries, so it is larger than the counter of
        // BM_Window_Opening, which counts the list alone.
        state.counters["rows"] = double(rows);
    }
    sqlite3_close(raw);
}

// One iteration a repetition, since each needs its own copy of the large year; the three
// repetitions give the median something to work on.
BENCHMARK(BM_Rebuild_First)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Rebuild_FirstRaw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Rebuild_Again)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Rebuild_AgainRaw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Window_Opening)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Window_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is built, so this must come before
    // it. It lets the program run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    kvb::InstallProgramServices();
    // Each row gives a title, our benchmark, then the raw one. The names must match the registered
    // functions exactly. Wall time is used, so waits on the disk count as well.
    return kvbbench::RunComparisons(argc, argv,
                                    {{"RBQ rebuilt, 1,000,000 lines, 200,000 on the bank", "BM_Rebuild_First", "BM_Rebuild_FirstRaw"},
                                     {"RBQ rebuilt again, nothing new", "BM_Rebuild_Again", "BM_Rebuild_AgainRaw"},
                                     {"reconciliation opening, 50,000 outstanding rows", "BM_Window_Opening", "BM_Window_Raw"}},
                                    kvbbench::MedianReporter::Clock::Wall, "ours");
}
