// The supplier-invoice schedule's list over 5,000 invoices of 2,000 owners, 200 of them undivided
// properties of two co-owners each, and the rows of its print; beside each, raw SQLite doing the
// same reads: the owners' balances (the co-owners' for an undivided property), then the joined
// invoices in order.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/year/yearflags.h"
#include "core/workstation/posts/lockfile.h"
#include "platform/os/paths/programfolders.h"
#include "rents/remittance/supplierinvoices.h"
#include "rents/remittance/supplierscheduleprint.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <QHash>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

QString YearPath()
{
    static const QString path = [] {
        const QString made = kvbbench::BenchFolder().filePath("YEAR.MDB");
        kvbbench::CreateBenchYear(made, {{2, "15/06/2026"}});
        kvbbench::FillRaw(made, {
            // Owners 1 to 2,000, the last 200 undivided; their co-owners 2,001 to 2,400.
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2400) "
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, AFF, TYPE, DEBIT, CREDIT, INDIV) SELECT i, '4112', printf('%06d', i), "
            "'PROPRIETAIRE ' || i, printf('D%04d', i), 0, (i % 7) * 100, 2000, CASE WHEN i>1800 AND i<=2000 THEN 1 ELSE 0 END FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1801 UNION ALL SELECT i+1 FROM n WHERE i<2000) "
            "INSERT INTO INDIV (NUMPROP, NUMCPT, PART) SELECT i, 2001 + (i - 1801) * 2, '50%' FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1801 UNION ALL SELECT i+1 FROM n WHERE i<2000) "
            "INSERT INTO INDIV (NUMPROP, NUMCPT, PART) SELECT i, 2002 + (i - 1801) * 2, '50%' FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<50) "
            "INSERT INTO TIERS (NUM, REF, ADR1) SELECT i, printf('FOURN%03d', i), 'FOURNISSEUR ' || i FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<5000) "
            "INSERT INTO FACTDIF (NUMPROP, NUMLOT, NUMBAIL, NUMTIERS, MT, NUMAPPELS, PIECE, CODELF, DATE, LIB) "
            "SELECT 1 + (i % 2000), -1, 0, 1 + (i % 50), -(100 + i % 900), 0, 'V', 'TRAV', "
            "date('2026-01-01', '+' || (i % 300) || ' days'), 'FACTURE ' || i FROM n",
        });
        return made;
    }();
    return path;
}

void Year()
{
    static platform::db::Database year = [] {
        platform::db::Database opened = platform::db::Database::Open(YearPath());
        kvb::InstallMainDb(opened);
        kvb::SetEntryAllowed(false);
        return opened;
    }();
}

sqlite3* Raw()
{
    static sqlite3* raw = kvbbench::OpenRaw(YearPath());
    return raw;
}

void BM_ScheduleList_Layer(benchmark::State& state)
{
    Year();
    for (auto _ : state)
        benchmark::DoNotOptimize(kvb::ListSupplierInvoices(0).size());
}

void BM_ScheduleList_Raw(benchmark::State& state)
{
    Year();
    sqlite3* raw = Raw();
    sqlite3_stmt* list = kvbbench::PrepareRaw(
        raw, "SELECT FACTDIF.NUM, FACTDIF.DATE, FACTDIF.PIECE, FACTDIF.MT, FACTDIF.LIB, FACTDIF.NUMPROP, CPT.CLASSE, CPT.NCPT, "
             "CPT.LIB, CPT.AFF, TIERS.REF FROM FACTDIF, CPT, TIERS WHERE FACTDIF.NUMPROP=CPT.NUM AND FACTDIF.NUMTIERS=TIERS.NUM "
             "ORDER BY FACTDIF.DATE, FACTDIF.NUM");
    sqlite3_stmt* owners = kvbbench::PrepareRaw(
        raw, "SELECT NUM, CREDIT, DEBIT FROM CPT WHERE (INDIV IS NULL OR INDIV<>1) AND NUM IN (SELECT NUMPROP FROM FACTDIF)");
    sqlite3_stmt* coOwners = kvbbench::PrepareRaw(
        raw, "SELECT INDIV.NUMPROP, CPT.CREDIT, CPT.DEBIT FROM CPT, INDIV, CPT AS P WHERE CPT.NUM=INDIV.NUMCPT "
             "AND P.NUM=INDIV.NUMPROP AND P.INDIV=1 AND INDIV.NUMPROP IN (SELECT NUMPROP FROM FACTDIF)");
    for (auto _ : state) {
        QHash<int, double> balances;
        while (sqlite3_step(owners) == SQLITE_ROW)
            balances.insert(sqlite3_column_int(owners, 0), sqlite3_column_double(owners, 1) - sqlite3_column_double(owners, 2));
        sqlite3_reset(owners);
        while (sqlite3_step(coOwners) == SQLITE_ROW)
            balances[sqlite3_column_int(coOwners, 0)] += sqlite3_column_double(coOwners, 1) - sqlite3_column_double(coOwners, 2);
        sqlite3_reset(coOwners);
        int selected = 0;
        while (sqlite3_step(list) == SQLITE_ROW) {
            const int num = sqlite3_column_int(list, 5);
            const double available = balances.value(num) + sqlite3_column_double(list, 3);
            if (available >= 0.01) {
                balances[num] = available;
                ++selected;
            }
            benchmark::DoNotOptimize(sqlite3_column_text(list, 1));
            benchmark::DoNotOptimize(sqlite3_column_text(list, 4));
            benchmark::DoNotOptimize(sqlite3_column_text(list, 8));
            benchmark::DoNotOptimize(sqlite3_column_text(list, 10));
        }
        sqlite3_reset(list);
        benchmark::DoNotOptimize(selected);
    }
    sqlite3_finalize(list);
    sqlite3_finalize(owners);
    sqlite3_finalize(coOwners);
}

void BM_ScheduleRows_Layer(benchmark::State& state)
{
    Year();
    for (auto _ : state)
        benchmark::DoNotOptimize(kvb::SupplierScheduleRows(1).size());
}

void BM_ScheduleRows_Raw(benchmark::State& state)
{
    Year();
    sqlite3* raw = Raw();
    sqlite3_stmt* rows = kvbbench::PrepareRaw(
        raw, "SELECT FACTDIF.DATE, FACTDIF.LIB, FACTDIF.MT, TIERS.REF, CPT.NCPT, CPT.AFF, CPT.LIB, L.LIB, APPELS.MT "
             "FROM FACTDIF INNER JOIN TIERS ON TIERS.NUM=FACTDIF.NUMTIERS INNER JOIN CPT ON CPT.NUM=FACTDIF.NUMPROP "
             "LEFT JOIN BAIL ON BAIL.NUM=FACTDIF.NUMBAIL LEFT JOIN CPT AS L ON L.NUM=BAIL.NUMLOC "
             "LEFT JOIN APPELS ON APPELS.NUM=FACTDIF.NUMAPPELS ORDER BY TIERS.REF, FACTDIF.DATE");
    for (auto _ : state) {
        int count = 0;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(rows, 1));
            benchmark::DoNotOptimize(sqlite3_column_text(rows, 6));
            ++count;
        }
        sqlite3_reset(rows);
        benchmark::DoNotOptimize(count);
    }
    sqlite3_finalize(rows);
}

BENCHMARK(BM_ScheduleList_Layer)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_ScheduleList_Raw)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_ScheduleRows_Layer)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_ScheduleRows_Raw)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::ProgramFolders::setWork(kvbbench::BenchFolder().path());
    kvb::InstallProgramServices();
    kvb::SetOccLockFilePath(kvbbench::BenchFolder().filePath("KVB.OCC"));
    kvb::OpenOccLockFile();
    return kvbbench::RunComparisons(argc, argv,
                                    {{"Supplier schedule list, 5,000 invoices of 2,000 owners", "BM_ScheduleList_Layer", "BM_ScheduleList_Raw"},
                                     {"Supplier schedule print rows", "BM_ScheduleRows_Layer", "BM_ScheduleRows_Raw"}});
}
