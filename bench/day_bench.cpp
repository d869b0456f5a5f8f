// The checks of work left before a closing (transfer entries whose slip is not printed, held EDI
// transfers) over 100 000 entry lines and 10 000 transfers, beside the same queries on a raw
// SQLite connection; and one pass of the main window's one-second timer on that database.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/files/database.h"
#include "platform/os/paths/programfolders.h"
#include "schema/catalogue/newdatabase.h"
#include "shell/day/pendingchecks.h"
#include "shell/ui/mdimain.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// The one place that names the database file: OpenYear creates it here and the raw cases open it
// by the same path.
QString YearPath()
{
    return kvbbench::BenchFolder().filePath(QStringLiteral("data/KVB.MDB"));
}

// 100 000 lines of 12 500 entries, one transfer in ten of them a transfer entry whose VIREMENTS
// row is an advance entry: the checks find nothing and read everything.
void OpenYear()
{
    // Every case calls this before its loop; the first one to run builds the year and the others
    // return at once, so any case can also be run alone.
    static bool made = false;
    if (made)
        return;
    made = true;
    // The program's data and work folders are turned to the bench folder, so files that code looks
    // up through them stay there.
    platform::ProgramFolders::setData(kvbbench::BenchFolder().filePath(QStringLiteral("data")));
    platform::ProgramFolders::setWork(kvbbench::BenchFolder().filePath(QStringLiteral("work")));
    QDir().mkpath(kvbbench::BenchFolder().filePath(QStringLiteral("data")));
    platform::db::Database year = kvb::CreateAccountingYearDb(YearPath());
    // ResteVIR and ResteEDI are given no database, so the year has to be installed as the main one
    // for them.
    kvb::InstallMainDb(year);
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/06/2024"));
    kvb::WritePref(kvb::Pref::TypeJourneeEnCours, QStringLiteral("0"));
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* line = kvbbench::PrepareRaw(
        raw, "INSERT INTO ECR (NOECR, NUMJRL, PIECE, AVANCE, MT, DATE) VALUES (?, 12, ?, 0, 10, '2024-06-15')");
    // Eight lines share an entry, numbered from 1: i = 0 to 7 make entry 1 and i = 80 to 87 make
    // entry 11. Entries 1, 11, 21 and so on get piece "V", 1,250 of the 12,500.
    for (int i = 0; i < 100000; ++i) {
        sqlite3_bind_int(line, 1, 1 + i / 8);
        sqlite3_bind_text(line, 2, (i / 8) % 10 == 0 ? "V" : "C", -1, SQLITE_STATIC);
        sqlite3_step(line);
        sqlite3_reset(line);
    }
    sqlite3_finalize(line);
    // AVANCE 9 is neither 0 or null, which the raw transfer query wants, nor 2, which the raw EDI
    // query wants. No row satisfies either, so neither search can stop early on a match.
    sqlite3_stmt* transfer = kvbbench::PrepareRaw(raw, "INSERT INTO VIREMENTS (NOECR, AVANCE, ETAT, MT) VALUES (?, 9, 1, 10)");
    for (int i = 0; i < 10000; ++i) {
        // The product is taken before the remainder: i = 1 gives entry 11, i = 1249 gives 12491
        // and i = 1250 starts again at 1. All the transfers thus fall on "V" entries, eight on
        // each.
        sqlite3_bind_int(transfer, 1, 1 + i * 10 % 12500);
        sqlite3_step(transfer);
        sqlite3_reset(transfer);
    }
    sqlite3_finalize(transfer);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
}

// Asks for the first row only. The statement is prepared and finalized at each call, so that cost
// is part of the raw figure; a failing step reads as no row.
bool RawHasRow(sqlite3* raw, const char* sql)
{
    sqlite3_stmt* statement = kvbbench::PrepareRaw(raw, sql);
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    return found;
}

void BM_ResteVIR(benchmark::State& state)
{
    OpenYear();
    for (auto _ : state)
        benchmark::DoNotOptimize(kvb::ResteVIR(0));
}

void BM_ResteVIR_Raw(benchmark::State& state)
{
    OpenYear();
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    // A null AVANCE counts as 0 on both tables. The joined rows pass the test on the piece and
    // fall only on the transfer's AVANCE.
    for (auto _ : state)
        benchmark::DoNotOptimize(RawHasRow(
            raw, "SELECT ECR.NOECR, NUMJRL FROM ECR, VIREMENTS WHERE ECR.NOECR = VIREMENTS.NOECR AND ECR.PIECE = 'V' "
                 "AND (ECR.AVANCE = 0 OR ECR.AVANCE IS NULL) AND (VIREMENTS.AVANCE = 0 OR VIREMENTS.AVANCE IS NULL) "
                 "GROUP BY NUMJRL, ECR.NOECR ORDER BY NUMJRL, ECR.NOECR"));
    sqlite3_close(raw);
}

void BM_ResteEDI(benchmark::State& state)
{
    OpenYear();
    for (auto _ : state)
        benchmark::DoNotOptimize(kvb::ResteEDI(0));
}

void BM_ResteEDI_Raw(benchmark::State& state)
{
    OpenYear();
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    for (auto _ : state)
        benchmark::DoNotOptimize(RawHasRow(raw, "SELECT * FROM VIREMENTS WHERE AVANCE = 2"));
    sqlite3_close(raw);
}

// The window is built once, outside the timing, and its timer method is called directly, so no
// event loop has to run. The title shows the same day as the DateComptable parameter written in
// OpenYear.
void BM_Timer1Pass(benchmark::State& state)
{
    OpenYear();
    kvb::MDIMain main;
    main.setWindowTitle(QStringLiteral("KVB - 15/06/2024"));
    for (auto _ : state)
        main.Timer1_Timer();
}

BENCHMARK(BM_ResteVIR)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_ResteVIR_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_ResteEDI)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_ResteEDI_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Timer1Pass)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The figures compared are processor time. The timer pass has no raw counterpart, so it is
    // left out of the ratio table and printed by itself.
    return kvbbench::RunBenchmarks(argc, argv, kvbbench::MedianReporter::Clock::Cpu, [](const kvbbench::MedianReporter& reporter) {
        kvbbench::PrintRatioTable(reporter, {{"ResteVIR, 100 000 lignes et 10 000 virements", "BM_ResteVIR", "BM_ResteVIR_Raw"},
                                             {"ResteEDI, 10 000 virements", "BM_ResteEDI", "BM_ResteEDI_Raw"}});
        std::printf("Timer1, un passage : %.2f ms\n", reporter.Time("BM_Timer1Pass"));
    });
}
