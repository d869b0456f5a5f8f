// The revision of the cadastral incomes over 20,000 land-tax rows and 100,000 parcels of 2,000
// farm leases (one in four following its parcels) in 500 communes, beside raw SQLite updating the
// same rows in one transaction.
#include "bench/benchrunner.h"
#include "bench/benchaccounts.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/workstation/posts/lockfile.h"
#include "farm/cadastral/cadastralrevision.h"
#include "platform/os/paths/programfolders.h"
#include "schema/catalogue/newdatabase.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Each lease gets ten land-tax rows and fifty parcels, and the formulas make them meet: tax row i
// and parcels 5i to 5i+4 share a commune. Row 31 belongs to lease 4 and commune 1+31 = 32; parcels
// 155 to 159 belong to lease 1+154/50 = 4 and commune 1+155/5 = 32. A lease that follows its
// parcels therefore finds a parcel sum for each of its tax rows. Changing one divisor alone would
// break this.
QString YearPath()
{
    static const QString path = [] {
        const QString made = kvbbench::BenchFolder().filePath("YEAR.MDB");
        kvbbench::CreateBenchYear(made, {{2, "15/06/2026"}});
        kvbbench::FillRaw(made, {
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<500) "
            "INSERT INTO COMMUNE (NUM, NOCOM, LIB, BATI) SELECT i, printf('%03d', i), 'COMMUNE ' || i, i % 2 FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000) "
            "INSERT INTO BAILFERM (NUM, NOBAIL, SYNCHRO1, TERMINE) SELECT i, printf('%05d', i), CASE WHEN i % 4 = 0 THEN 1 ELSE 0 END, 0 "
            "FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<20000) "
            "INSERT INTO IMPOT (NUM, NUMBAIL, NUMCOM, REVENU, ANCREVENU, ORDRE) SELECT i, 1 + (i - 1) / 10, 1 + i % 500, 100 + i % 900, 0, "
            "1 + i % 10 FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<100000) "
            "INSERT INTO PARCELLE (NUM, NUMBAIL, NUMCOM, REVENU, ANCREVENU) SELECT i, 1 + (i - 1) / 50, 1 + (i / 5) % 500, 10 + i % 90, 0 "
            "FROM n",
        });
        return made;
    }();
    return path;
}

// Opening also installs the year as the main database; both happen once, and the connection is
// kept until the program ends.
platform::db::Database& Year()
{
    static platform::db::Database year = [] {
        platform::db::Database opened = platform::db::Database::Open(YearPath());
        kvb::InstallMainDb(opened);
        return opened;
    }();
    return year;
}

// A separate connection to the same file, so the raw statements do not pass through the layer's
// own.
sqlite3* Raw()
{
    static sqlite3* raw = kvbbench::OpenRaw(YearPath());
    return raw;
}

void BM_Revision_Layer(benchmark::State& state)
{
    // Opens the year before the loop, which keeps the building and opening out of the measured
    // time.
    Year();
    for (auto _ : state)
        kvb::farm::ReviseCadastralIncomes(Year(), QStringLiteral("2026"), QStringLiteral("2"), QStringLiteral("3"));
}

// The plainest way: the same rows updated by the same three statements, and the three parameters
// written, in one transaction.
void BM_Revision_Raw(benchmark::State& state)
{
    Year();
    sqlite3* raw = Raw();
    // The order matters: parcels are revised before they are summed, so a lease that follows them
    // receives the new figures, and the last IMPOT update overrides what the first gave those
    // leases. Within an UPDATE, SQLite reads the old values on every right-hand side, so ANCREVENU
    // keeps the income from before the rise: 200 in a commune with BATI=1 becomes 206 and
    // ANCREVENU 200. Without the NUMCOM condition, a row whose commune does not exist would get a
    // null income.
    const char* sql[] = {
        "UPDATE IMPOT SET ANCREVENU=REVENU, REVENU=round(REVENU*(100+(SELECT CASE WHEN BATI=1 THEN 3 ELSE 2 END FROM COMMUNE "
        "WHERE COMMUNE.NUM=IMPOT.NUMCOM))/100) WHERE NUMCOM IN (SELECT NUM FROM COMMUNE)",
        "UPDATE PARCELLE SET ANCREVENU=REVENU, REVENU=round(REVENU*(100+(SELECT CASE WHEN BATI=1 THEN 3 ELSE 2 END FROM COMMUNE "
        "WHERE COMMUNE.NUM=PARCELLE.NUMCOM))/100) WHERE NUMCOM IN (SELECT NUM FROM COMMUNE)",
        // The parcels have no index: their sums made once, keyed.
        "CREATE TEMP TABLE SUMS (NUMBAIL INTEGER, NUMCOM INTEGER, TOT REAL, PRIMARY KEY (NUMBAIL, NUMCOM))",
        "INSERT INTO SUMS SELECT NUMBAIL, NUMCOM, SUM(REVENU) FROM PARCELLE WHERE NUMBAIL IN (SELECT NUM FROM BAILFERM "
        "WHERE SYNCHRO1=1) GROUP BY NUMBAIL, NUMCOM",
        "UPDATE IMPOT SET REVENU=IFNULL((SELECT TOT FROM SUMS WHERE SUMS.NUMBAIL=IMPOT.NUMBAIL AND SUMS.NUMCOM=IMPOT.NUMCOM),0), "
        "ANCREVENU=0 WHERE NUMBAIL IN (SELECT NUM FROM BAILFERM WHERE SYNCHRO1=1)",
        "DROP TABLE SUMS",
        "UPDATE PREF SET PREF='2026' WHERE NUM=135",
        "UPDATE PREF SET PREF='2' WHERE NUM=136",
        "UPDATE PREF SET PREF='3' WHERE NUM=137",
    };
    // Nothing is restored between runs. Each raises the figures the previous one left, but the
    // conditions do not look at the incomes, so every run updates the same rows.
    for (auto _ : state) {
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        // SUMS is created and dropped within each pass, otherwise the next CREATE would meet an
        // existing table.
        for (const char* statement : sql)
            sqlite3_exec(raw, statement, nullptr, nullptr, nullptr);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    }
}

BENCHMARK(BM_Revision_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_Revision_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::ProgramFolders::setWork(kvbbench::BenchFolder().path());
    kvb::InstallProgramServices();
    // The lock file's path must be known before it is opened, and it is kept in the program's
    // temporary folder.
    kvb::SetOccLockFilePath(kvbbench::BenchFolder().filePath("KVB.OCC"));
    kvb::OpenOccLockFile();
    // Measured by the wall clock, not the default CPU clock, so time spent waiting on the disk
    // counts for both sides.
    return kvbbench::RunComparisons(argc, argv,
                                    {{"Cadastral revision, 20,000 land-tax rows and 100,000 parcels", "BM_Revision_Layer",
                                      "BM_Revision_Raw"}},
                                    kvbbench::MedianReporter::Clock::Wall);
}
