// The account history window of an account of 10,000 lines on a year of 200,000: the window
// filled (every line read with its running balance and its pointing date, the balances with the
// held and advance lines) and its first screen of cells read; beside raw SQLite reading the same
// rows, with the pointing lookup of each line, and the same sums, on the same file.
#include "accounts/records/classtable.h"
#include "bench/benchlinesyear.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "entry/ui/history/dmatch.h"
#include "platform/db/files/database.h"
#include "schema/catalogue/newdatabase.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

namespace db = platform::db;

namespace {

// Times filling the history window and reading its first cells against plain SQLite statements on
// the same file. YearPath() makes the file once and also sets gShown, the account both benchmarks
// show, so it must run before gShown is read. Both do this by opening the database first. The
// layer works through the installed main database, which it removes again at the end, while the
// raw side uses its own connection.
constexpr int kYearLines = 200000;
constexpr int kAccountLines = 10000;
constexpr int kClients = 500;
constexpr int kFirstScreen = 40;
// Stays 0 until YearPath() has run for the first time.
int gShown = 0;

const QString& YearPath()
{
    static const QString path = [] {
        const kvbbench::LinesYear year = kvbbench::MakeLinesYear(kYearLines, kAccountLines, kClients, true);
        gShown = year.shown;
        return year.path;
    }();
    return path;
}

void BM_History_Layer(benchmark::State& state)
{
    // The order matters: YearPath() sets gShown, and the year is installed as main database before
    // the classes and the window are loaded.
    db::Database year = db::Database::Open(YearPath());
    kvb::InstallMainDb(year);
    kvb::LoadClassesAux();
    kvb::DMatch window;
    window.Load();
    double seen = 0;
    for (auto _ : state) {
        window.init(gShown, {}, true);
        kvb::DMatchModel& model = window.Model();
        // Stops at the model's own row count, so an account with fewer than 40 lines doesn't ask
        // for rows that don't exist.
        for (int row = 0; row < kFirstScreen && row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column)
                benchmark::DoNotOptimize(model.index(row, column).data());
        }
        // Reported as the "lines" counter, which shows whether the whole account was loaded and
        // not just the first screen.
        seen = model.rowCount();
    }
    state.counters["lines"] = seen;
    window.Unload();
    // Forgotten before the close, so that the installed main database never refers to a closed
    // one.
    kvb::ForgetMainDb();
    year.Close();
}

void BM_History_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    sqlite3_stmt* account = kvbbench::PrepareRaw(raw, "SELECT CREDIT-DEBIT FROM CPT WHERE NUM=?");
    sqlite3_stmt* lines = kvbbench::PrepareRaw(raw, "SELECT * FROM ECR WHERE NUMCPT=? ORDER BY AVANCE,NOECR,DATE,NUM");
    sqlite3_stmt* pointing = kvbbench::PrepareRaw(raw, "SELECT DTPT1 FROM RBQ_DT WHERE PIECE=? AND DATE=?");
    sqlite3_stmt* held = kvbbench::PrepareRaw(raw, "SELECT SUM(MT) FROM ECR WHERE NUMCPT=? AND NOECR>800000");
    // NOT applies to the whole comparison, so the two sums don't overlap: a line with AVANCE 9 and
    // NOECR 800001 counts only in the held sum, one with NOECR 800000 only here.
    sqlite3_stmt* advance = kvbbench::PrepareRaw(raw, "SELECT SUM(MT) FROM ECR WHERE NUMCPT=? AND AVANCE=9 AND NOT NOECR>800000");
    // SUM over no rows yields one NULL row, which sqlite3_column_double reads as 0, so an account
    // without such lines adds nothing. The reset lets the statement be bound again on the next
    // pass.
    const auto sum = [](sqlite3_stmt* statement, int num) {
        sqlite3_bind_int(statement, 1, num);
        double value = 0;
        while (sqlite3_step(statement) == SQLITE_ROW)
            value += sqlite3_column_double(statement, 0);
        sqlite3_reset(statement);
        return value;
    };
    for (auto _ : state) {
        double total = sum(account, gShown);
        sqlite3_bind_int(lines, 1, gShown);
        // SELECT * returns columns in table order, so the position is found by name instead of
        // being fixed here.
        const int pieceColumn = [&] {
            for (int c = 0; c < sqlite3_column_count(lines); ++c) {
                if (std::string(sqlite3_column_name(lines, c)) == "PIECE")
                    return c;
            }
            return 0;
        }();
        const int dateColumn = [&] {
            for (int c = 0; c < sqlite3_column_count(lines); ++c) {
                if (std::string(sqlite3_column_name(lines, c)) == "DATE")
                    return c;
            }
            return 0;
        }();
        while (sqlite3_step(lines) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(lines); ++column)
                benchmark::DoNotOptimize(sqlite3_column_text(lines, column));
            // SQLITE_TRANSIENT makes SQLite copy the text, since a column pointer lasts only until
            // its statement moves on. A NULL piece binds as NULL, and the equality then matches no
            // row.
            sqlite3_bind_text(pointing, 1, reinterpret_cast<const char*>(sqlite3_column_text(lines, pieceColumn)), -1,
                              SQLITE_TRANSIENT);
            sqlite3_bind_text(pointing, 2, reinterpret_cast<const char*>(sqlite3_column_text(lines, dateColumn)), -1,
                              SQLITE_TRANSIENT);
            while (sqlite3_step(pointing) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_text(pointing, 0));
            // A statement that has been stepped must be reset before it accepts new bindings for
            // the next line.
            sqlite3_reset(pointing);
        }
        sqlite3_reset(lines);
        total += sum(held, gShown) + sum(advance, gShown);
        benchmark::DoNotOptimize(total);
    }
    for (sqlite3_stmt* statement : {account, lines, pointing, held, advance})
        sqlite3_finalize(statement);
    sqlite3_close(raw);
}

BENCHMARK(BM_History_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_History_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv, {{"history of 10,000 lines", "BM_History_Layer", "BM_History_Raw"}});
}
