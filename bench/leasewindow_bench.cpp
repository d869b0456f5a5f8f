// Loading a lease into the lease window: a lease of three lots with ten years of payments (120
// months kept as receipt rows, a current call of twelve lines, the tenant's entries on them), its
// collections and its per-code charges over ten charge codes, in a year of 1,000,000 entry lines.
// Beside it, raw SQLite running the same queries: every read is grouped, none per call line.
#include "bench/benchrunner.h"
#include "bench/benchaccounts.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "core/workstation/posts/lockfile.h"
#include "platform/os/paths/programfolders.h"
#include "rents/lease/leasecollections.h"
#include "rents/lease/leasestore.h"
#include "rents/settings/rentsettings.h"
#include "schema/catalogue/newdatabase.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <vector>

namespace {

// Makes the year on the first call and returns its path afterwards. The identifiers are fixed here
// (lease 1, owner 1, tenant 2, lots 1 to 3) and written again as constants in the raw queries, so
// a change here must be carried there.
QString YearPath()
{
    static const QString path = [] {
        const QString made = kvbbench::BenchFolder().filePath("YEAR.MDB");
        kvbbench::CreateBenchYear(made, {{2, "15/06/2026"}});
        // The order matters: the fractions are made from the charge codes, and the tenant's
        // entries from the call lines and receipts. The receipts are 120 months of three codes,
        // 360 rows, numbered from 100000 by threes: month k = 1 has 100003 for rent, 100004 for
        // charges and 100005 for tax. Each call line of 600 gets two payments of 300. Lot and code
        // of the owner's charges come from the same counter, so the 1,000 charges of lot 3 all
        // bear CP.C3. The entries add up to 999,384.
        kvbbench::FillRaw(made, {
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES (1, '4112', '000001', 'PROPRIETAIRE', 0, 0, 5000)",
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES (2, '4111', '000002', 'LOCATAIRE', 0, 100, 300)",
            "INSERT INTO IMMEUBLE (NUM, NOIMM, ADR, [NO], CP, LOC) VALUES (1, '00001', 'RUE DES LILAS', '12', '69001', 'LYON')",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<20) "
            "INSERT INTO LOT (NUM, NOLOT, NUMPROP, NUMIMM, DTACHEVE, TYPEDB, LOYER) SELECT i, printf('%05d', i), 1, 1, '1990-05-01', 2, 2400 FROM n",
            "INSERT INTO BAIL (NUM, NOBAIL, NUMLOC, NUMPROP, PERIODICITE, TERME, ALIGNECIVIL, AVISDECALE, DTBAIL, DTENTREE, LOYER, LOYERANT, CH, "
            "TYPEDB, DB, TALOC, TAXTOUT, NINI, CAUTION, CHAUTREDET, INDICE, NONINDEXABLE, NONINDEXABLEDG, ILIBLOYER, DTAPPEL, DTNEXTAPPEL, "
            "DTINDEX, MEMO1) VALUES (1, '00001', 2, 1, 0, 1, 0, 0, '2016-01-01', '2016-01-01', 600, 600, 50, 2, 0, 0, 0, 0, '1.500.00', '', "
            "'', 1, 1, 0, '2026-06-01', '2026-07-01', '2026-01-01', 'NOTES')",
            "INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) VALUES (1, 1), (1, 2), (1, 3)",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<10) "
            "INSERT INTO CODECH (NUM, CODE, LIB, NATURE) SELECT i, 'CP.C' || i, 'CHARGE ' || i, i % 2 FROM n",
            "INSERT INTO LOT_FRAC (NUMLOT, NUMCODE, FRAC) SELECT 3, NUM, '1/3' FROM CODECH",
            // Ten years of months kept as receipts: rent, charges, tax.
            "WITH RECURSIVE m(k) AS (SELECT 0 UNION ALL SELECT k+1 FROM m WHERE k<119), c(code, mt) AS (VALUES ('L', 600), ('C', 50), ('TA', 10)) "
            "INSERT INTO QUITTANCES (NUMBAIL, CODE, LIB, MT, NUMAPPELS, DEV) SELECT 1, c.code || printf('%02d', 1 + k % 12), "
            "'LOYER ' || (2016 + k / 12), c.mt, 100000 + k * 3 + (c.code = 'C') + 2 * (c.code = 'TA'), 0 FROM m, c",
            "WITH RECURSIVE m(k) AS (SELECT 1 UNION ALL SELECT k+1 FROM m WHERE k<12) "
            "INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT, ORIGINE, ORDRE) SELECT 1, printf('L%02d', k), 'LOYER 2026', 600, 1, k FROM m",
            "INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, DEV) SELECT NUM, '2026-03-01', 0, 2, 300, NUM, 0 FROM APPELS",
            "INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, DEV) SELECT NUM, '2026-03-02', 0, 2, 300, NUM, 0 FROM APPELS",
            // The tenant's payments of the ten years, kept on receipts.
            "INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, DEV) SELECT 50000 + NUM, '2026-01-02', 0, 2, MT, NUMAPPELS, 0 FROM QUITTANCES",
            // The owner's charges on the building's lots, and the rest of the year.
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<20000) "
            "INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, CODELF, DEV) SELECT 60000 + i, '2026-02-01', 0, 1, -10, 1 + i % 20, "
            "'CP.C' || (1 + i % 10), 0 FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<979000) "
            "INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, DEV) SELECT 100000 + i, '2026-02-01', 0, 1, 10, 0, 0 FROM n",
        });
        return made;
    }();
    return path;
}

// Opens the year once and leaves it open as the main database for every later run of either case.
// It returns nothing because the loading functions are given no database and work on the one
// installed here.
void Year()
{
    static platform::db::Database year = [] {
        platform::db::Database opened = platform::db::Database::Open(YearPath());
        kvb::InstallMainDb(opened);
        kvb::SetEntryAllowed(false); // the working date is the accounting date
        kvb::LoadParamLoyers();
        return opened;
    }();
}

// A second connection to the same file, opened once and shared by the repetitions, so opening it
// is not part of the timed loop.
sqlite3* Raw()
{
    static sqlite3* raw = kvbbench::OpenRaw(YearPath());
    return raw;
}

void BM_LeaseLoad_Layer(benchmark::State& state)
{
    // Called ahead of the loop, so that making and opening the year are not timed.
    Year();
    for (auto _ : state) {
        // The form comes first because it gives the tenant's number that the collections are
        // loaded for. Both are loaded anew on each pass.
        const kvb::LeaseForm form = kvb::LoadLeaseForm(1, kvb::ChargesMode::PerCode);
        const kvb::LeaseCollections view = kvb::LoadCollections(1, form.numLoc, 2026);
        benchmark::DoNotOptimize(view.grandBalance);
    }
}

// The same reads: the lease, its accounts, lots and their places, the number check, the call with
// its payments and the tenant's excess, the collections, the charges by code.
void BM_LeaseLoad_Raw(benchmark::State& state)
{
    Year();
    sqlite3* raw = Raw();
    // One statement for each kind of read, known by its place in this array. The order list below
    // refers to these places, so a query added or removed in the middle shifts the numbers there.
    const char* sql[] = {
        "SELECT * FROM BAIL WHERE NUM=1",
        "SELECT CLASSE, NCPT, LIB FROM CPT WHERE NUM=2",
        "SELECT CLASSE, NCPT, LIB FROM CPT WHERE NUM=1",
        "SELECT NUMLOT FROM BAIL_LOT WHERE NUMBAIL=1 ORDER BY NUM",
        "SELECT L.NUM, L.NOLOT, L.NUMPROP, I.NUM, I.[NO], I.ADR, I.CP, I.LOC, T.LIB FROM (LOT AS L LEFT JOIN IMMEUBLE AS I ON "
        "I.NUM = L.NUMIMM) LEFT JOIN CB_TYPEIMMEUBLE AS T ON T.NUM = L.TYPE WHERE L.NUM IN (1, 2, 3)",
        "SELECT COUNT(*) FROM BAIL WHERE NOBAIL='00001' AND NUM<>1",
        "SELECT DEBIT, CREDIT FROM CPT WHERE NUM=2",
        "SELECT SUM(MT) FROM ECR, RECUDELAI WHERE RECUDELAI.NUMLOC=2 AND ECR.NUMCPT=RECUDELAI.NUMLOC AND ECR.PIECE=RECUDELAI.PIECE",
        "SELECT ECR.NUMLF, ECR.DEV, SUM(ECR.MT) FROM ECR, APPELS WHERE ECR.NUMLF=APPELS.NUM AND APPELS.NUMBAIL=1 AND ECR.NUMCPT=2 "
        "GROUP BY ECR.NUMLF, ECR.DEV",
        "SELECT NUM, CODE, LIB, MT, ORIGINE FROM APPELS WHERE NUMBAIL=1 ORDER BY NUM",
        "SELECT NUM, NUMAPPELS, CODE, LIB, MT FROM QUITTANCES WHERE NUMBAIL=1 ORDER BY NUM",
        "SELECT NUMIMM FROM LOT WHERE NUM=3",
        "SELECT CODELF, SUM(MT) FROM ECR WHERE DATE>'2026-01-01' AND NUMLF IN (SELECT NUM FROM LOT WHERE NUMIMM=1) GROUP BY CODELF",
        "SELECT CODELF, SUM(MT) FROM ECR WHERE DATE>'2026-01-01' AND NUMLF=3 GROUP BY CODELF",
        "SELECT NUMCODE, FRAC FROM LOT_FRAC WHERE NUMLOT=3",
        "SELECT NUMCODE, MNTCORRIGE FROM CH_BAIL WHERE NUMBAIL=1",
        "SELECT NUM, CODE, LIB, NATURE FROM CODECH ORDER BY NUM",
    };
    // Prepared once before the loop, so only binding-free stepping is timed, not the parsing of
    // the SQL.
    std::vector<sqlite3_stmt*> st(std::size(sql));
    for (std::size_t i = 0; i < st.size(); ++i)
        st[i] = kvbbench::PrepareRaw(raw, sql[i]);
    // The call's payments and the collections read them twice, as the window does.
    const std::vector<std::size_t> order{0, 1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // A pass makes 20 reads with 17 statements: those at places 7, 8 and 9 are each run twice.
    for (auto _ : state) {
        double sum = 0;
        for (std::size_t i : order) {
            // Each statement is stepped to its last row, so SQLite does the whole query, but only
            // the first column is fetched. The sum mixes numbers and converted text and serves
            // only to use what was read.
            while (sqlite3_step(st[i]) == SQLITE_ROW)
                sum += sqlite3_column_double(st[i], 0);
            // Puts the statement back at its start; the same one is run again later in the pass or
            // in the next.
            sqlite3_reset(st[i]);
        }
        benchmark::DoNotOptimize(sum);
    }
    // The statements belong to this run and are released here, while the connection stays open for
    // the next repetition.
    for (sqlite3_stmt* statement : st)
        sqlite3_finalize(statement);
}

// Five repetitions of each case; the number of passes in a repetition is left to the library,
// which raises it until the time is long enough to measure.
BENCHMARK(BM_LeaseLoad_Layer)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_LeaseLoad_Raw)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication is built, which reads it to choose the platform; the case
    // then runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The work folder is set to the benchmark's own before the services are installed, and the
    // lock file is given its path in that folder before it is opened. All of this is in place
    // before the first lease is loaded.
    platform::ProgramFolders::setWork(kvbbench::BenchFolder().path());
    kvb::InstallProgramServices();
    kvb::SetOccLockFilePath(kvbbench::BenchFolder().filePath("KVB.OCC"));
    kvb::OpenOccLockFile();
    return kvbbench::RunComparisons(argc, argv, {{"Lease loaded with its collections and charges", "BM_LeaseLoad_Layer", "BM_LeaseLoad_Raw"}});
}
