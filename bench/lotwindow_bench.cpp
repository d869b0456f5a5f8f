// The lot window on a year of 20,000 lots (bench/rentsyear.h): its opening (the list of every lot
// with its building and owner, the first lot loaded), and the vacancy of every lot; beside each,
// raw SQLite reading the same rows.
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "bench/rentsyear.h"
#include "platform/os/paths/programfolders.h"
#include "rents/data/lotvacancy.h"
#include "rents/ui/lot/flot.h"

#include <QApplication>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <vector>

namespace {

// Times the opening of the lot window and the vacancy check against plain SQL on the same rents
// file. Year installs the database the window and the vacancy function rely on, so the layer
// benchmarks call it before their loops. Raw keeps its own connection to that file. kLots sets
// which lot numbers are asked for and must agree with the lots the file holds.
constexpr int kLots = 20000;

platform::db::Database& Year()
{
    // The static is filled on the first call, and the database then stays open and installed for
    // the rest of the program.
    static platform::db::Database year = [] {
        platform::db::Database opened = platform::db::Database::Open(kvbbench::RentsYearPath());
        kvb::InstallMainDb(opened);
        return opened;
    }();
    return year;
}

sqlite3* Raw()
{
    static sqlite3* raw = kvbbench::OpenRaw(kvbbench::RentsYearPath());
    return raw;
}

void BM_OpenLots_Layer(benchmark::State& state)
{
    Year();
    kvb::FLot window;
    window.Load();
    for (auto _ : state) {
        // The window is loaded once outside the loop, so an iteration measures init alone, run
        // again on the same window.
        window.init();
        benchmark::DoNotOptimize(window.SSDBGrid1->rowCount());
    }
    window.Unload();
}

// The list's rows read by hand, the two computed cells built from their columns.
void BM_OpenLots_Raw(benchmark::State& state)
{
    for (auto _ : state) {
        sqlite3_stmt* statement = kvbbench::PrepareRaw(
            Raw(), "SELECT LOT.NOLOT, LOT.NUMIMM, LOT.NUMPROP, LOT.NUM, LOT.ENTREE, LOT.BATIMENT, LOT.NIVEAU, LOT.PORTE, "
                   "IMMEUBLE.ADR, IMMEUBLE.NO, IMMEUBLE.LOC, CPT.CLASSE, CPT.NCPT, CPT.LIB FROM LOT "
                   "LEFT JOIN IMMEUBLE ON IMMEUBLE.NUM=LOT.NUMIMM LEFT JOIN CPT ON CPT.NUM=LOT.NUMPROP "
                   "ORDER BY LOT.NOLOT");
        std::vector<QStringList> rows;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList cells;
            // A lot without building or owner still gives a row through the LEFT JOINs; its NULL
            // columns arrive as null pointers, which fromUtf8 turns into empty strings.
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                cells << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)));
            // The fourteen columns are already in cells, so the indexes hold while two more are
            // appended. With ADR "rue Haute", NO 12, ENTREE A, NIVEAU 2 and LOC LYON the first
            // reads "rue Haute 12 - A 2 - LYON"; the second joins CLASSE, NCPT and LIB.
            cells << cells[8] + u' ' + cells[9] + QStringLiteral(" - ") + cells[4] + u' ' + cells[6] + QStringLiteral(" - ") + cells[10]
                  << cells[11] + u'-' + cells[12] + u' ' + cells[13];
            rows.push_back(cells);
        }
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(rows.size());
    }
}

void BM_Vacancy_Layer(benchmark::State& state)
{
    Year();
    for (auto _ : state) {
        int vacant = 0;
        QString text;
        // Lots are asked for by number from 1 to 20,000, one call each, and the count of vacant
        // ones keeps the results in use.
        for (qint32 lot = 1; lot <= kLots; ++lot)
            vacant += kvb::IsLotVacant(lot, text) ? 1 : 0;
        benchmark::DoNotOptimize(vacant);
    }
}

// One prepared statement run for each lot, its leases read in entry order.
void BM_Vacancy_Raw(benchmark::State& state)
{
    // The statement is prepared once before the loop; each lot only binds its number and reads its
    // rows.
    sqlite3_stmt* statement = kvbbench::PrepareRaw(
        Raw(), "SELECT BAIL.NOBAIL, BAIL.DTENTREE, BAIL.DTFIN, CPT.LIB FROM BAIL INNER JOIN BAIL_LOT ON "
               "BAIL_LOT.NUMBAIL=BAIL.NUM LEFT JOIN CPT ON CPT.NUM=BAIL.NUMLOC WHERE BAIL_LOT.NUMLOT=? ORDER BY BAIL.DTENTREE");
    for (auto _ : state) {
        double read = 0;
        for (qint32 lot = 1; lot <= kLots; ++lot) {
            sqlite3_bind_int(statement, 1, lot);
            read += kvbbench::ReadRaw(statement);
        }
        benchmark::DoNotOptimize(read);
    }
    sqlite3_finalize(statement);
}

BENCHMARK(BM_OpenLots_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_OpenLots_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Vacancy_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Vacancy_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The work folder is set before the benchmarks start, so it is in place when the window and
    // the database are first opened.
    platform::ProgramFolders::setWork(kvbbench::RentsFolder().path());
    return kvbbench::RunComparisons(argc, argv,
                                    {{"Lot window opened on 20,000 lots", "BM_OpenLots_Layer", "BM_OpenLots_Raw"},
                                     {"Vacancy of 20,000 lots", "BM_Vacancy_Layer", "BM_Vacancy_Raw"}});
}
