// The collection dialog's loading of a tenant of three leases and forty call lines, then the
// automatic allocation of a receipt, in a year of 500,000 entry lines of 5,000 tenants (15,000
// leases, 200,000 call lines). Beside it, raw SQLite reading the same leases, call lines and sums.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "rents/collection/allocation/autoventile.h"
#include "rents/collection/receipt/tenantitems.h"
#include "schema/catalogue/newdatabase.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr qint32 kTenant = 2500 + 1; // tenants are accounts 2 to 5001

QString YearPath()
{
    // The year is generated once, at the first request, and shared by both connections below.
    static const QString path = [] {
        const QString made = kvbbench::BenchFolder().filePath("YEAR.MDB");
        platform::db::Database year = kvb::CreateAccountingYearDb(made);
        kvb::InstallMainDb(year);
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/05/2024"));
        kvb::ForgetMainDb();
        year.Close();
        sqlite3* raw = kvbbench::OpenRaw(made);
        // The statements run in this order and find each other's rows by arithmetic, not by
        // lookup: integer division gives three leases, 40 call lines and 100 entry lines to each
        // tenant. One entry line in five has NUMLF 0 and pays no call line, which leaves 80
        // payments a tenant. Changing one of these counts means changing the formulas that depend
        // on it.
        const char* fill[] = {
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES (1, '4112', '000001', 'PROPRIETAIRE', 0, 0, 0)",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<5000) "
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) SELECT 1 + i, '4111', printf('%06d', i), "
            "'LOCATAIRE ' || i, 0, 0, 150 FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<15000) "
            "INSERT INTO BAIL (NUM, NOBAIL, NUMPROP, NUMLOC, NIVEAURELANCE) SELECT i, printf('%05d', i), 1, 2 + (i - 1) / 3, 0 FROM n",
            // 40 call lines a tenant: 14, 13 and 13 on its three leases.
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<200000) "
            "INSERT INTO APPELS (NUM, NUMBAIL, CODE, LIB, MT, ORIGINE) SELECT i, 1 + ((i - 1) / 40) * 3 + ((i - 1) % 40) % 3, "
            "CASE (i % 4) WHEN 0 THEN 'L' WHEN 1 THEN 'C' WHEN 2 THEN 'DB' ELSE 'TVA' END || printf('%02d', 1 + i % 12), "
            "'ECHEANCE ' || printf('%02d', 1 + i % 12) || '/' || (2023 + i % 2), 100 + i % 400, 1 FROM n",
            // 500,000 entry lines: 100 a tenant, most of them paying one of its call lines.
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<500000) "
            "INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, DEV) SELECT i, '2024-01-01', 0, 2 + (i - 1) / 100, 20 + i % 50, "
            "CASE WHEN i % 5 = 0 THEN 0 ELSE 1 + ((i - 1) / 100) * 40 + (i % 40) END, 0 FROM n",
        };
        // A single transaction, so the whole fill is committed once.
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        for (const char* sql : fill)
            sqlite3_exec(raw, sql, nullptr, nullptr, nullptr);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return made;
    }();
    return path;
}

platform::db::Database& Year()
{
    // Opened and installed on the first call, then kept open to the end of the program. The
    // benchmarks call this for that effect and ignore the result.
    static platform::db::Database year = [] {
        platform::db::Database opened = platform::db::Database::Open(YearPath());
        kvb::InstallMainDb(opened);
        kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
        return opened;
    }();
    return year;
}

sqlite3* Raw()
{
    // A second connection to the same file, independent of the layer's; it is used only for
    // reading.
    static sqlite3* raw = kvbbench::OpenRaw(YearPath());
    return raw;
}

void BM_LoadAndAllocate_Layer(benchmark::State& state)
{
    // Called before the loop so that creating and opening the year are not timed.
    Year();
    for (auto _ : state) {
        // The grid starts empty at each turn, so each one pays for the full loading.
        kvb::rents::AllocationGrid grid;
        const kvb::rents::TenantItems items = kvb::rents::SetLoc(grid, kTenant);
        // The tenant has been called 18,820 and has paid 3,600, so 15,220 is outstanding and a
        // receipt of 2,500 covers only part of it.
        kvb::rents::AutoVentile(grid, QStringLiteral("2500"), {2024, true});
        benchmark::DoNotOptimize(items.leaseKeys.size() + grid.lines.size());
    }
}

// The same reads by hand: the account, its leases, each lease's call lines and the sums
// received on them, and what is held in delay.
void BM_LoadAndAllocate_Raw(benchmark::State& state)
{
    // The statements are prepared once, outside the measure, and each turn only binds and reads.
    sqlite3_stmt* account = kvbbench::PrepareRaw(
        Raw(), "SELECT CLASSE, NCPT, LIB, DEBIT, CREDIT, LOC_DELAI, PROP_MODE, JFC_NOM, JFC_ADRESSE, JFC_COMPADR1, "
               "JFC_COMPADR2, JFC_CODPOST, JFC_VILLE FROM CPT WHERE NUM=?");
    sqlite3_stmt* leases = kvbbench::PrepareRaw(
        Raw(), "SELECT NUM, NOBAIL, NUMPROP, NIVEAURELANCE, JUSTIFASSU, DJUST1, JUSTIFENTRETIEN, DJUST2, PARTCAF, ILIBCAF, "
               "MEMO2 FROM BAIL WHERE NUMLOC=? ORDER BY NOBAIL");
    // The lease box's lot caption starts from the lease's first lot.
    sqlite3_stmt* firstLot = kvbbench::PrepareRaw(Raw(), "SELECT NUMLOT FROM BAIL_LOT WHERE NUMBAIL=? ORDER BY NUM LIMIT 1");
    sqlite3_stmt* lines = kvbbench::PrepareRaw(Raw(), "SELECT NUM, CODE, LIB, MT, ORIGINE FROM APPELS WHERE NUMBAIL=? ORDER BY NUM");
    // The first parameter is the lease and the second the tenant's account: an entry counts as
    // received only when it is on that account and points to one of the lease's call lines.
    sqlite3_stmt* received = kvbbench::PrepareRaw(
        Raw(), "SELECT ECR.NUMLF, ECR.DEV, SUM(ECR.MT) FROM ECR, APPELS WHERE ECR.NUMLF=APPELS.NUM AND APPELS.NUMBAIL=? "
               "AND ECR.NUMCPT=? GROUP BY ECR.NUMLF, ECR.DEV");
    sqlite3_stmt* delayed = kvbbench::PrepareRaw(Raw(), "SELECT SUM(TOT) FROM RECUDELAI WHERE NUMLOC=?");
    for (auto _ : state) {
        double total = 0;
        sqlite3_bind_int(account, 1, kTenant);
        total += kvbbench::ReadRaw(account);
        sqlite3_bind_int(leases, 1, kTenant);
        // The lease keys are all collected, and the query reset, before the reads by lease start.
        // The reset also allows the tenant to be bound again at the next turn.
        std::vector<int> keys;
        while (sqlite3_step(leases) == SQLITE_ROW)
            keys.push_back(sqlite3_column_int(leases, 0));
        sqlite3_reset(leases);
        for (const int key : keys) {
            sqlite3_bind_int(lines, 1, key);
            total += kvbbench::ReadRaw(lines);
            sqlite3_bind_int(received, 1, key);
            sqlite3_bind_int(received, 2, kTenant);
            total += kvbbench::ReadRaw(received);
            sqlite3_bind_int(firstLot, 1, key);
            total += kvbbench::ReadRaw(firstLot);
        }
        sqlite3_bind_int(delayed, 1, kTenant);
        total += kvbbench::ReadRaw(delayed);
        // The sum has no meaning as an amount; it only makes the values read count as used.
        // Nothing is allocated on this side, so the layer's time includes work that has no
        // counterpart here.
        benchmark::DoNotOptimize(total);
    }
    for (sqlite3_stmt* statement : {account, leases, lines, received, delayed, firstLot})
        sqlite3_finalize(statement);
}

void BM_Allocate_Layer(benchmark::State& state)
{
    Year();
    // Loaded once outside the measure, to time the allocation alone.
    kvb::rents::AllocationGrid loaded;
    kvb::rents::SetLoc(loaded, kTenant);
    for (auto _ : state) {
        // AutoVentile works on the grid it is given, so each turn starts from a copy of the loaded
        // one. The copy is part of the time measured.
        kvb::rents::AllocationGrid grid = loaded;
        kvb::rents::AutoVentile(grid, QStringLiteral("2500"), {2024, true});
        benchmark::DoNotOptimize(grid.lines.size());
    }
}

// No iteration count is set: these runs are short enough for the library to choose one.
// BM_Allocate_Layer has no raw equivalent and is not in the comparison list of main.
BENCHMARK(BM_Allocate_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_LoadAndAllocate_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_LoadAndAllocate_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv, {{"Tenant loaded and receipt allocated", "BM_LoadAndAllocate_Layer", "BM_LoadAndAllocate_Raw"}});
}
