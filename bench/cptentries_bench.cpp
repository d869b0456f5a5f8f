// The entries tab of an account window: an account of 10,000 lines on a year of 500,000, its
// lines queried over a period, the grid's first screen drawn, the balance labels and the period
// total; beside raw SQLite running the same queries (the sorted lines read to their count and
// their first page, the sums) with prepared statements on the same file.
#include "accounts/records/classtable.h"
#include "accounts/ui/tabs/cptentriestab.h"
#include "accounts/ui/account/fcpt.h"
#include "bench/benchlinesyear.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/files/database.h"
#include "schema/catalogue/newdatabase.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

namespace db = platform::db;

namespace {

constexpr int kYearLines = 500000;
// One line in 50 of the year, 10,000 out of 500,000.
constexpr int kAccountLines = 10000;
constexpr int kClients = 2000;
constexpr int kFirstScreen = 40;
// Number of the client account to show. It stays 0 until YearPath() has run, so a case must call
// that function before reading it.
int gShown = 0;

// The year: one client gets every 50th line, the others share the rest; a few held and advance
// lines.
const QString& YearPath()
{
    static const QString path = [] {
        const kvbbench::LinesYear year = kvbbench::MakeLinesYear(kYearLines, kAccountLines, kClients, false);
        gShown = year.shown;
        return year.path;
    }();
    return path;
}

// Times the query, the cell reads and the row count. Opening the year, loading the window and
// finding the account happen before the loop.
void BM_CptEntries_Layer(benchmark::State& state)
{
    db::Database year = db::Database::Open(YearPath());
    // Comes before the window is created and loaded, because the screen code works on the
    // installed main database.
    kvb::InstallMainDb(year);
    kvb::LoadClassesAux();
    kvb::FCpt window;
    window.Load();
    window.Classe = QStringLiteral("4110");
    window.command(QStringLiteral("INIT"));
    window.command(QStringLiteral("FINDFIRST NUM=") + QString::number(gShown));
    window.SSTab1->setCurrentIndex(2);
    kvb::CptEntriesTab& entries = *window.Historique;
    double seen = 0;
    for (auto _ : state) {
        // The same period as the raw case, 1 February to 30 November 2024, written here as
        // day/month/year text and there as ISO dates.
        window.sDateDEB = QStringLiteral("01/02/2024");
        window.sDateFIN = QStringLiteral("30/11/2024");
        entries.BuildCptEcrQuery(kvb::MainDb());
        kvb::EntryLinesModel& model = entries.Data2();
        // Stops at the model's end when it holds fewer than 40 rows. Reading data() of each cell
        // fetches its display value without painting anything.
        for (int row = 0; row < kFirstScreen && row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column)
                benchmark::DoNotOptimize(model.index(row, column).data());
        }
        seen = model.rowCount();
    }
    state.counters["lines"] = seen;
    // The window is unloaded while the year is still installed and open; the database goes
    // afterwards.
    window.Unload();
    kvb::ForgetMainDb();
    year.Close();
}

// Runs one statement to its end and returns the sum of its first column plus the row count. The
// figure is no balance: a sum query giving 120.0 returns 121.0. It only makes the result depend on
// every row, so that the reads are kept. The statement must have parameters 2 and 3 when start is
// given, and end must then be given too.
double RawStep(sqlite3_stmt* statement, int num, const char* start = nullptr, const char* end = nullptr, int keep = 0)
{
    sqlite3_bind_int(statement, 1, num);
    if (start != nullptr) {
        // The dates are string literals that outlive the statement, so SQLite can use them without
        // copying.
        sqlite3_bind_text(statement, 2, start, -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 3, end, -1, SQLITE_STATIC);
    }
    double value = 0;
    int rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // Counts every row but reads all columns as text for the first keep rows only, like the
        // first screen of the grid; later rows give just their first column.
        if (rows++ < keep) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
        }
        value += sqlite3_column_double(statement, 0);
    }
    // Leaves the prepared statement ready to be bound and run again in the next pass.
    sqlite3_reset(statement);
    return value + rows;
}

void BM_CptEntries_Raw(benchmark::State& state)
{
    YearPath();
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    // The five statements are prepared once, outside the timed loop, so only binding and stepping
    // are measured.
    sqlite3_stmt* lines = kvbbench::PrepareRaw(
        raw, "SELECT * FROM ECR WHERE NUMCPT=? AND DATE>=? AND DATE<=? ORDER BY AVANCE,NOECR,DATE,NUM");
    sqlite3_stmt* total = kvbbench::PrepareRaw(
        raw, "SELECT SUM(MT) FROM ECR WHERE NUMCPT=? AND DATE>=? AND DATE<=? AND (AVANCE=0 OR AVANCE IS NULL)");
    sqlite3_stmt* held = kvbbench::PrepareRaw(raw, "SELECT SUM(MT) FROM ECR WHERE NUMCPT=? AND NOECR>800000");
    // Leaves out numbers above 800000, which the held sum already takes: a line with AVANCE 9 and
    // entry 800001 counts there and not here.
    sqlite3_stmt* advance = kvbbench::PrepareRaw(raw, "SELECT SUM(MT) FROM ECR WHERE NUMCPT=? AND AVANCE=9 AND NOT NOECR>800000");
    sqlite3_stmt* account = kvbbench::PrepareRaw(raw, "SELECT CREDIT-DEBIT FROM CPT WHERE NUM=?");
    for (auto _ : state) {
        benchmark::DoNotOptimize(RawStep(account, gShown));
        benchmark::DoNotOptimize(RawStep(lines, gShown, "2024-02-01", "2024-11-30", kFirstScreen));
        benchmark::DoNotOptimize(RawStep(held, gShown));
        benchmark::DoNotOptimize(RawStep(advance, gShown));
        benchmark::DoNotOptimize(RawStep(total, gShown, "2024-02-01", "2024-11-30"));
    }
    for (sqlite3_stmt* statement : {lines, total, held, advance, account})
        sqlite3_finalize(statement);
    sqlite3_close(raw);
}

// With no fixed iteration count the library chooses it and may call the function several times;
// the year is still built only once, as its path is static.
BENCHMARK(BM_CptEntries_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_CptEntries_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The two cases are named as text, so renaming a function means changing its name here too;
    // the compiler will not notice a mismatch.
    return kvbbench::RunComparisons(argc, argv, {{"account entries grid", "BM_CptEntries_Layer", "BM_CptEntries_Raw"}});
}
