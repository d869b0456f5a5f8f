// The rent searches on a year of 20,000 leases of one lot each over 5,000 buildings of four lots,
// 2,000 owners and 20,000 tenants (one owner in twenty and one tenant in twenty named DUPONT): the
// lease search by name and by amount due, the lot search by street, and the list of buildings
// drawn into a print job. Beside each, raw SQLite reading the same rows.
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "bench/rentsyear.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "print/job/printjob.h"
#include "platform/os/paths/programfolders.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "rents/records/buildinglistprint.h"
#include "rents/records/rentsearch.h"
#include "schema/catalogue/newdatabase.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace {

QTemporaryDir& Folder()
{
    return kvbbench::RentsFolder();
}

QString YearPath()
{
    return kvbbench::RentsYearPath();
}

// The static opens the file and installs it as the main database on the first call; later calls
// return that same open handle. The year generator runs inside this first call too, through
// YearPath().
platform::db::Database& Year()
{
    static platform::db::Database year = [] {
        platform::db::Database opened = platform::db::Database::Open(YearPath());
        kvb::InstallMainDb(opened);
        return opened;
    }();
    return year;
}

// A second connection to the file Year() opens, kept for the life of the process and shared by the
// raw benchmarks, so RawRows must finalize its statements but leave the connection open.
sqlite3* Raw()
{
    static sqlite3* raw = kvbbench::OpenRaw(YearPath());
    return raw;
}

void LeaseLayer(benchmark::State& state, const QString& text)
{
    // Called before the loop so that generating and opening the year stays out of the measured
    // time.
    Year();
    // The day is fixed at 15 May 2024, the date rentsyear.h gives the year, so the result doesn't
    // change with the clock.
    for (auto _ : state)
        benchmark::DoNotOptimize(kvb::RunLeaseSearch(Year(), kvb::LeaseSearchQuery(text, kvb::LeaseGestion::Rents), QDate(2024, 5, 15)).size());
}

// The same joined rows by hand, a row's texts built as the layer builds them.
void RawRows(benchmark::State& state, const char* sql, const std::function<void(sqlite3_stmt*)>& bind)
{
    for (auto _ : state) {
        // Prepared and finalized in each round, so compiling the SQL counts in the raw figure.
        sqlite3_stmt* statement = kvbbench::PrepareRaw(Raw(), sql);
        bind(statement);
        std::vector<QString> rows;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QString row;
            // A NULL column, such as DTFIN of a lease still running, comes back as a null pointer,
            // which fromUtf8 turns into a null string that adds nothing to the row.
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                row += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)));
            rows.push_back(row);
        }
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(rows.size());
    }
}

// Ends at WHERE so that each search adds its own condition. That condition must tie CPT to T,
// otherwise every account is paired with all 20,000 leases. P and L join the owner and the tenant
// again for display, whichever of them CPT matched.
constexpr const char* kLeaseRaw =
    "SELECT T.NUM, T.NOBAIL, T.NUMPROP, T.NUMLOC, T.DTFIN, T.TOTECH, P.NUM, P.AFF, P.LIB, L.LIB "
    "FROM CPT, BAIL AS T LEFT JOIN CPT AS P ON P.NUM=T.NUMPROP LEFT JOIN CPT AS L ON L.NUM=T.NUMLOC WHERE ";

void BM_LeaseName_Layer(benchmark::State& state)
{
    LeaseLayer(state, QStringLiteral("DUPONT"));
}

void BM_LeaseName_Raw(benchmark::State& state)
{
    // The generated rows give 2,000 hits: 100 DUPONT owners with ten leases each, and 1,000 DUPONT
    // tenants with one. No lease has both, as the owner needs a lease number ending a score with
    // 19 and the tenant one with 7.
    RawRows(state,
            (std::string(kLeaseRaw) + "CPT.CLASSE<>'' AND CPT.LIB LIKE 'DUPONT%' AND (CPT.NUM=T.NUMPROP OR CPT.NUM=T.NUMLOC) "
                                      "ORDER BY CPT.LIB, CPT.CLASSE, T.DTFIN")
                .c_str(),
            [](sqlite3_stmt*) {});
}

void BM_LeaseAmount_Layer(benchmark::State& state)
{
    // The raw counterpart of "+1200" is TOTECH>=1200. Amounts are (i % 1000) * 1.5, so i % 1000
    // from 800 up qualifies: 4,000 of the 20,000 leases.
    LeaseLayer(state, QStringLiteral("+1200"));
}

void BM_LeaseAmount_Raw(benchmark::State& state)
{
    RawRows(state,
            (std::string(kLeaseRaw) + "T.NUMLOC=CPT.NUM AND T.TOTECH<>0 AND T.TOTECH>=? ORDER BY T.TOTECH, CPT.LIB, T.DTFIN").c_str(),
            [](sqlite3_stmt* statement) { sqlite3_bind_double(statement, 1, 1200); });
}

void BM_LotStreet_Layer(benchmark::State& state)
{
    Year();
    for (auto _ : state)
        benchmark::DoNotOptimize(kvb::RunLotSearch(Year(), kvb::LotSearchQuery(1, QStringLiteral("RUE 12"), 0)).size());
}

void BM_LotStreet_Raw(benchmark::State& state)
{
    // The pattern matches "RUE 12" and also "RUE 120" to "RUE 129". Each of these eleven streets
    // has 13 of the 5,000 buildings, which makes 143 buildings and 572 lots.
    RawRows(state,
            "SELECT LOT.NUM, IMMEUBLE.NUM, LOT.NOLOT, LOT.ENTREE, LOT.BATIMENT, LOT.NIVEAU, LOT.PORTE, IMMEUBLE.ADR, IMMEUBLE.NO, "
            "IMMEUBLE.CP, IMMEUBLE.LOC FROM LOT, IMMEUBLE WHERE LOT.NUMIMM=IMMEUBLE.NUM AND IMMEUBLE.ADR LIKE '%RUE 12%' "
            "ORDER BY IMMEUBLE.ADR",
            [](sqlite3_stmt*) {});
}

void BM_BuildingList_Layer(benchmark::State& state)
{
    Year();
    for (auto _ : state) {
        // Each round opens and closes its own print job, so both steps are part of the measured
        // time and no job carries pages over into the next round.
        kvb::OpenPrintJob(QStringLiteral("Liste des immeubles"));
        benchmark::DoNotOptimize(kvb::DrawBuildingList(Year(), QStringLiteral("Liste des immeubles"), kvb::BuildingListOrder::ByNumber, 2024));
        kvb::ClosePrintJob();
    }
}

void BM_BuildingList_Raw(benchmark::State& state)
{
    // Gives one row per lot, 20,000 in all, since each generated lot has exactly one lease. The
    // inner joins would drop a lot without a lease, while the left joins keep a row whose owner or
    // tenant is not found. Nothing is drawn here.
    RawRows(state,
            "SELECT IMMEUBLE.NUM, IMMEUBLE.NOIMM, IMMEUBLE.NOM, IMMEUBLE.ADR, IMMEUBLE.NO, IMMEUBLE.CP, IMMEUBLE.LOC, LOT.NOLOT, "
            "LOT.ENTREE, LOT.BATIMENT, LOT.NIVEAU, LOT.PORTE, LOT.NINVAR, P.NUM, P.CLASSE, P.NCPT, P.LIB, BAIL.NOBAIL, "
            "BAIL.DTENTREE, BAIL.DTFIN, L.NUM, L.CLASSE, L.NCPT, L.LIB FROM IMMEUBLE INNER JOIN LOT ON LOT.NUMIMM=IMMEUBLE.NUM "
            "INNER JOIN BAIL_LOT ON BAIL_LOT.NUMLOT=LOT.NUM INNER JOIN BAIL ON BAIL.NUM=BAIL_LOT.NUMBAIL "
            "LEFT JOIN CPT AS P ON P.NUM=LOT.NUMPROP LEFT JOIN CPT AS L ON L.NUM=BAIL.NUMLOC "
            "ORDER BY IMMEUBLE.NOIMM, IMMEUBLE.NUM, LOT.NOLOT, LOT.NUM, BAIL.DTENTREE",
            [](sqlite3_stmt*) {});
}

// The function names registered here are the strings main() passes to RunComparisons, so a renamed
// benchmark must be changed in both places.
BENCHMARK(BM_LeaseName_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_LeaseName_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_LeaseAmount_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_LeaseAmount_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_LotStreet_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_LotStreet_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_BuildingList_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_BuildingList_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is constructed, so this must come
    // first; offscreen lets the benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The work folder is set before InitPrintJobPaths, the same order ReportYear keeps.
    platform::ProgramFolders::setWork(Folder().path());
    kvb::InitPrintJobPaths();
    // The hook answers 1 whatever it is asked, so no last entry number is looked up in the year.
    kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
    return kvbbench::RunComparisons(argc, argv,
                                    {{"Lease search by name", "BM_LeaseName_Layer", "BM_LeaseName_Raw"},
                                     {"Lease search by amount", "BM_LeaseAmount_Layer", "BM_LeaseAmount_Raw"},
                                     {"Lot search by street", "BM_LotStreet_Layer", "BM_LotStreet_Raw"},
                                     {"Building list", "BM_BuildingList_Layer", "BM_BuildingList_Raw"}});
}
