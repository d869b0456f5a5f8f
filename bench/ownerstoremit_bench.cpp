// The list of owners to remit (DRev.init) over 2,000 rent owners with 10,000 leases of twelve
// called items, in a year of 500,000 entry lines; beside it, raw SQLite doing the same reads per
// owner: his lines since the marker with their lot, his leases, and per lease its items and what
// the tenant paid on them.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/year/yearflags.h"
#include "core/workstation/posts/lockfile.h"
#include "platform/os/paths/programfolders.h"
#include "rents/remittance/ownerstoremit.h"
#include "rents/settings/rentsettings.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <vector>

namespace {

// Makes the bench year on the first call and hands back the same path afterwards, since a local
// static is initialised once. The layer's database and the raw connection both open this path, so
// the two sides read the same rows.
QString YearPath()
{
    static const QString path = [] {
        const QString made = kvbbench::BenchFolder().filePath("YEAR.MDB");
        kvbbench::CreateBenchYear(made, {{2, "15/06/2026"}});
        // The order of the statements matters: BAIL_LOT and APPELS select from BAIL, and the first
        // ECR insert from APPELS and BAIL. With five lots an owner, 1 + (i - 1) / 5 gives lots 1
        // to 5 to owner 1 and lot 10,000 to owner 2,000; the owners' entry lines follow the same
        // blocks of five, so owner 3's fall within lots 11 to 15. The entry lines come to 90,000 +
        // 250,000 + 160,000 = 500,000.
        kvbbench::FillRaw(made, {
            // Owners 1 to 2,000, tenants 10,001 to 20,000.
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000) "
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT, NUMECRVERSE, PROP_PER, PROP_MODE) "
            "SELECT i, '4112', printf('%06d', i), 'PROPRIETAIRE ' || i, 0, 0, 5000, 0, 0, 1 FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<10000) "
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) SELECT 10000 + i, '4111', printf('%06d', i), 'LOCATAIRE ' || i, 0, 0, 0 FROM n",
            "INSERT INTO IMMEUBLE (NUM, NOIMM, ADR) VALUES (1, '00001', 'RUE')",
            // Five lots and leases an owner.
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<10000) "
            "INSERT INTO LOT (NUM, NOLOT, NUMPROP, NUMIMM, GARDECH, GARDEDB) SELECT i, printf('%05d', i), 1 + (i - 1) / 5, 1, i % 2, 1 FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<10000) "
            "INSERT INTO BAIL (NUM, NOBAIL, NUMLOC, NUMPROP, DTAPPEL) SELECT i, printf('%05d', i), 10000 + i, 1 + (i - 1) / 5, '2026-06-01' FROM n",
            "INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) SELECT NUM, NUM FROM BAIL",
            "WITH RECURSIVE m(k) AS (SELECT 1 UNION ALL SELECT k+1 FROM m WHERE k<12) "
            "INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT, ORDRE) SELECT BAIL.NUM, printf('L%02d', k), 'Loyer', 600, k FROM BAIL, m",
            // Nine of the twelve items paid: 90,000 lines.
            "INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, DEV) SELECT APPELS.NUM, '2026-03-01', 0, BAIL.NUMLOC, 600, "
            "APPELS.NUM, 0 FROM APPELS, BAIL WHERE APPELS.NUMBAIL=BAIL.NUM AND APPELS.ORDRE<=9",
            // 125 lines an owner on his lots: 250,000 lines, charges among them.
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<250000) "
            "INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, CODELF, DEV) SELECT 200000 + i, '2026-04-01', 0, 1 + (i - 1) % 2000, "
            "CASE WHEN i % 10 = 0 THEN -20 ELSE 40 END, 1 + ((i - 1) % 2000) * 5 + (i % 5), CASE WHEN i % 7 = 0 THEN 'CP' ELSE 'L04' END, 0 FROM n",
            // The rest of the year on another account.
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<160000) "
            "INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, DEV) SELECT 500000 + i, '2026-02-01', 0, 30000, 10, 0, 0 FROM n",
        });
        return made;
    }();
    return path;
}

// Opened once, installed as the main database and kept until the process ends, so the repetitions
// share one open year and its loaded settings.
platform::db::Database& Year()
{
    static platform::db::Database year = [] {
        platform::db::Database opened = platform::db::Database::Open(YearPath());
        kvb::InstallMainDb(opened);
        kvb::SetEntryAllowed(false); // the working date is the accounting date
        kvb::LoadParamLoyers();
        return opened;
    }();
    return year;
}

// One connection serves all the repetitions and is not closed between them, so whoever prepares a
// statement on it has to finalise it.
sqlite3* Raw()
{
    static sqlite3* raw = kvbbench::OpenRaw(YearPath());
    return raw;
}

void BM_OwnersToRemit_Layer(benchmark::State& state)
{
    // Called for its effect: the year is made, filled and opened before the loop, which keeps that
    // cost out of the timing.
    Year();
    for (auto _ : state) {
        QList<kvb::OwnerToRemit> rows;
        benchmark::DoNotOptimize(kvb::ListOwnersToRemit(1, true, rows));
    }
}

void BM_OwnersToRemit_Raw(benchmark::State& state)
{
    Year();
    sqlite3* raw = Raw();
    // A query's place here is its index in st, and the bind calls below follow the order of its
    // question marks. A query put in the middle shifts the indexes of those after it.
    const char* sql[] = {
        "SELECT ECR.MT, ECR.DEV, ECR.CODELF, LOT.NUM, LOT.GARDECH, LOT.GARDEDB FROM ECR LEFT JOIN LOT ON LOT.NUM=ECR.NUMLF "
        "WHERE ECR.NUMCPT=? AND ECR.NUM>? AND (ECR.AVANCE=0 OR ECR.AVANCE IS NULL)",
        "SELECT DISTINCT BAIL.NUM, BAIL.NUMLOC FROM BAIL, BAIL_LOT, LOT WHERE BAIL_LOT.NUMBAIL=BAIL.NUM AND BAIL_LOT.NUMLOT=LOT.NUM "
        "AND LOT.NUMPROP=?",
        "SELECT NUMPROP, PART FROM INDIV WHERE NUMCPT=?",
        "SELECT DTAPPEL FROM BAIL WHERE NUM=?",
        "SELECT ECR.NUMLF, ECR.DEV, SUM(ECR.MT) FROM ECR INNER JOIN APPELS ON APPELS.NUM=ECR.NUMLF WHERE APPELS.NUMBAIL=? "
        "AND ECR.NUMCPT=? GROUP BY ECR.NUMLF, ECR.DEV",
        "SELECT NUM, CODE, MT FROM APPELS WHERE NUMBAIL=?",
    };
    std::vector<sqlite3_stmt*> st(std::size(sql));
    for (std::size_t i = 0; i < st.size(); ++i)
        st[i] = kvbbench::PrepareRaw(raw, sql[i]);
    for (auto _ : state) {
        // Prepared and finalised inside the timed loop, unlike the six statements above. The
        // filter keeps all 2,000 filled owners, each with a credit of 5,000 against a debit of 0.
        sqlite3_stmt* owners = kvbbench::PrepareRaw(raw, "SELECT * FROM CPT WHERE CLASSE='4112' AND CREDIT>DEBIT ORDER BY LIB");
        std::vector<std::pair<int, int>> found;
        // Column 0 of SELECT * is taken as the owner's number, so NUM has to stay the first column
        // of CPT. The marker is 0 for each owner, matching the NUMECRVERSE the fill writes.
        while (sqlite3_step(owners) == SQLITE_ROW)
            found.emplace_back(sqlite3_column_int(owners, 0), 0);
        sqlite3_finalize(owners);
        double total = 0;
        // Each owner costs three queries and each of his leases three more: 3 + 5 x 3 = 18
        // executions, or 36,000 for the 2,000 owners.
        for (const auto& [owner, marker] : found) {
            sqlite3_bind_int(st[0], 1, owner);
            sqlite3_bind_int(st[0], 2, marker);
            total += kvbbench::ReadRaw(st[0]);
            sqlite3_bind_int(st[1], 1, owner);
            std::vector<std::pair<int, int>> leases;
            while (sqlite3_step(st[1]) == SQLITE_ROW)
                leases.emplace_back(sqlite3_column_int(st[1], 0), sqlite3_column_int(st[1], 1));
            // Stepped by hand to get both columns, so reset by hand: SQLite refuses new bindings
            // on a statement that has been stepped since its last reset.
            sqlite3_reset(st[1]);
            sqlite3_bind_int(st[2], 1, owner);
            total += kvbbench::ReadRaw(st[2]);
            for (const auto& [lease, tenant] : leases) {
                sqlite3_bind_int(st[3], 1, lease);
                total += kvbbench::ReadRaw(st[3]);
                sqlite3_bind_int(st[4], 1, lease);
                sqlite3_bind_int(st[4], 2, tenant);
                total += kvbbench::ReadRaw(st[4]);
                sqlite3_bind_int(st[5], 1, lease);
                total += kvbbench::ReadRaw(st[5]);
            }
        }
        benchmark::DoNotOptimize(total);
    }
    // The connection outlives this function, so statements left open would pile up on it with each
    // repetition.
    for (sqlite3_stmt* statement : st)
        sqlite3_finalize(statement);
}

// One pass a repetition, three repetitions. The function names registered here are the strings
// main pairs for the comparison, so a rename has to be made in both places.
BENCHMARK(BM_OwnersToRemit_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_OwnersToRemit_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while QApplication is being built, so this has to be set
    // first; "offscreen" lets the bench run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::ProgramFolders::setWork(kvbbench::BenchFolder().path());
    kvb::InstallProgramServices();
    // The path has to be set before the next call opens the file; it lies in the bench folder like
    // the year itself.
    kvb::SetOccLockFilePath(kvbbench::BenchFolder().filePath("KVB.OCC"));
    kvb::OpenOccLockFile();
    return kvbbench::RunComparisons(argc, argv, {{"Owners to remit, 2,000 owners", "BM_OwnersToRemit_Layer", "BM_OwnersToRemit_Raw"}});
}
