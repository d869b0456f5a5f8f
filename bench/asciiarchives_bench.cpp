// The "Archives ASCII" of a year of 1,000,000 entry lines (IDEN, PLAN and ECRI written for every
// account with its lines in entry order), beside raw SQLite reading the same rows account by
// account and writing the same fixed-width lines.
#include "bench/benchrunner.h"
#include "bench/ledgeryear.h"
#include "bench/rawsqlite.h"
#include "closing/asciiarchives/asciiarchivewriter.h"
#include "core/records/year/maindb.h"
#include "platform/db/files/database.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

namespace db = platform::db;

namespace {

// Only the writing of the files is timed. The year is opened anew for each iteration and forgotten
// before it is closed, so the main database does not point to a closed one.
void BM_Ascii_Ours(benchmark::State& state)
{
    (void)kvbbench::LedgerYearPath();
    const QString out = kvbbench::BenchFolder().filePath("ours");
    QDir().mkpath(out);
    for (auto _ : state) {
        // Opening the year is the program's, not the archives': left out of the time.
        state.PauseTiming();
        db::Database year = db::Database::Open(kvbbench::LedgerYearPath());
        kvb::InstallMainDb(year);
        state.ResumeTiming();
        const kvb::AsciiArchiveFiles files = kvb::WriteAsciiArchiveFiles(out, {QDate(2026, 12, 31), "120", "15", 0, QDate(2027, 1, 5)}, {});
        benchmark::DoNotOptimize(files.ecri);
        state.PauseTiming();
        kvb::ForgetMainDb();
        year.Close();
        state.ResumeTiming();
    }
}

// Turns NULL into an empty string, since printf has no defined result for a null %s. The pointer
// lasts only until the statement is stepped or reset, so use it at once.
const char* Text(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

void BM_Ascii_Raw(benchmark::State& state)
{
    (void)kvbbench::LedgerYearPath();
    const QByteArray plan = kvbbench::BenchFolder().filePath("rawplan.txt").toLocal8Bit();
    const QByteArray ecri = kvbbench::BenchFolder().filePath("rawecri.txt").toLocal8Bit();
    for (auto _ : state) {
        sqlite3* raw = kvbbench::OpenRaw(kvbbench::LedgerYearPath());
        // COALESCE is needed in the sort key because joining NULL to a text gives NULL, which
        // would lose the other half.
        sqlite3_stmt* accounts = kvbbench::PrepareRaw(
            raw, "SELECT NUM, CLASSE, NCPT, LIB, TYPE FROM CPT WHERE TYPE<>1 ORDER BY COALESCE(CLASSE,'') || COALESCE(NCPT,'')");
        sqlite3_stmt* lines = kvbbench::PrepareRaw(
            raw, "SELECT NOECR, DATE, LIBELLE, MT, NUMJRL, PIECE FROM ECR WHERE NUMCPT=?1 AND (AVANCE=0 OR AVANCE IS NULL) "
                 "AND DATE<='2026-12-31' ORDER BY NOECR, DATE, NUM");
        // Binary mode keeps the written \r\n as it is; text mode on Windows would add a second \r.
        FILE* planFile = std::fopen(plan.constData(), "wb");
        FILE* ecriFile = std::fopen(ecri.constData(), "wb");
        while (sqlite3_step(accounts) == SQLITE_ROW) {
            sqlite3_bind_int64(lines, 1, sqlite3_column_int64(accounts, 0));
            // Accounts of TYPE 2 get a line in the plan but none in the entries. Their lines are
            // still read, to find the first entry number.
            const bool journal = sqlite3_column_int(accounts, 4) == 2;
            long long first = 0;
            while (sqlite3_step(lines) == SQLITE_ROW) {
                // Lines come sorted by NOECR, so the first one read has the lowest number. An
                // account without lines keeps 0 and is written as 000000.
                if (first == 0)
                    first = sqlite3_column_int64(lines, 0);
                // Amounts are padded with zeros to 15 places, sign included: 1234.5 gives
                // 000000001234.50 and -12.5 gives -00000000012.50.
                if (!journal)
                    std::fprintf(ecriFile, "%.8s%06lld%-50.50s%4s%-8.8s%-12.12s%015.2f%02d%-10.10s%-10.10s\r\n", Text(lines, 1),
                                 sqlite3_column_int64(lines, 0), Text(lines, 2), Text(accounts, 1), Text(accounts, 2), "000000000000",
                                 sqlite3_column_double(lines, 3), sqlite3_column_int(lines, 4), "", Text(lines, 5));
            }
            sqlite3_reset(lines);
            std::fprintf(planFile, "%-4.4s%-8.8s%-50.50s%06lld%-8.8s\r\n", Text(accounts, 1), Text(accounts, 2), Text(accounts, 3), first,
                         "20260101");
        }
        // Closing writes out what is still buffered, so it belongs to the timed work.
        std::fclose(planFile);
        std::fclose(ecriFile);
        sqlite3_finalize(lines);
        sqlite3_finalize(accounts);
        sqlite3_close(raw);
    }
}

BENCHMARK(BM_Ascii_Ours)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
BENCHMARK(BM_Ascii_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv, {{"Archives ASCII of 1,000,000 entry lines", "BM_Ascii_Ours", "BM_Ascii_Raw"}});
}
