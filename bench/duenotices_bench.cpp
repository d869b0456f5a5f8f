// The due-notice run over 5,000 monthly leases called in advance, each with a closing call of
// twelve lines (60,000 call lines) of which nine are paid, in a year of 1,000,000 entry lines; and
// the update of all leases. Beside each, raw SQLite doing the same reads and writes per lease, one
// transaction a lease.
#include "bench/benchrunner.h"
#include "bench/benchaccounts.h"
#include "bench/rawsqlite.h"
#include "core/leases/receiptduplicates.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "core/workstation/posts/lockfile.h"
#include "platform/os/paths/programfolders.h"
#include "rents/notices/duenotices.h"
#include "rents/notices/leaseupdate.h"
#include "rents/settings/rentsettings.h"
#include "schema/catalogue/newdatabase.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int kLeases = 5000;

QString YearPath()
{
    // The lambda runs once, on the first call; the layer's database and the raw connection both
    // open the path it returns.
    static const QString path = [] {
        const QString made = kvbbench::BenchFolder().filePath("YEAR.MDB");
        // The tables must exist before FillRaw can insert into them. 15/06/2026 is the same day as
        // the cutoff in the raw run's search for due leases, so the two must change together.
        kvbbench::CreateBenchYear(made, {{2, "15/06/2026"}});
        // The order matters, since later statements select from tables that earlier ones filled.
        // Lease i has lot i and tenant account 1 + i, account 1 being the owner. Twelve lines for
        // 5,000 leases make 60,000 calls; ORDRE<=9 gives 45,000 payments, and 955,000 other
        // entries bring ECR to 1,000,000. Those others have NUMLF 0 and account 1, so they count
        // as payment of no call.
        kvbbench::FillRaw(made, {
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES (1, '4112', '000001', 'PROPRIETAIRE', 0, 0, 0)",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<5000) "
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) SELECT 1 + i, '4111', printf('%06d', i), 'LOCATAIRE ' || i, 0, 0, 0 FROM n",
            "INSERT INTO IMMEUBLE (NUM, NOIMM, ADR) VALUES (1, '00001', 'RUE')",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<5000) "
            "INSERT INTO LOT (NUM, NOLOT, NUMPROP, NUMIMM, DTACHEVE, TYPEDB) SELECT i, printf('%05d', i), 1, 1, '1990-05-01', 2 FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<5000) "
            "INSERT INTO BAIL (NUM, NOBAIL, NUMLOC, NUMPROP, PERIODICITE, TERME, ALIGNECIVIL, AVISDECALE, DTENTREE, LOYER, LOYERANT, CH, "
            "TYPEDB, DB, TALOC, TAXTOUT, NINI, CAUTION, CHAUTREDET, INDICE, NONINDEXABLE, NONINDEXABLEDG, ILIBLOYER, DTAPPEL, DTNEXTAPPEL) "
            "SELECT i, printf('%05d', i), 1 + i, 1, 0, 1, 0, 0, '2023-01-01', 600, 600, 50, 2, 0, 0, 0, 0, '', '', '', 1, 1, 0, "
            "'2026-05-01', '2026-06-01' FROM n",
            "INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) SELECT NUM, NUM FROM BAIL",
            "WITH RECURSIVE m(k) AS (SELECT 1 UNION ALL SELECT k+1 FROM m WHERE k<12) "
            "INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT, ORIGINE, ORDRE) SELECT BAIL.NUM, printf('L%02d', k), 'Loyer', 600, 1, k "
            "FROM BAIL, m",
            // Nine of the twelve lines paid by the tenant.
            "INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, DEV) SELECT APPELS.NUM, '2026-03-01', 0, BAIL.NUMLOC, 600, "
            "APPELS.NUM, 0 FROM APPELS, BAIL WHERE APPELS.NUMBAIL=BAIL.NUM AND APPELS.ORDRE<=9",
            // The rest of the year's entries, on other accounts.
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<955000) "
            "INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, DEV) SELECT 100000 + i, '2026-02-01', 0, 1, 10, 0, 0 FROM n",
        });
        return made;
    }();
    return path;
}

platform::db::Database& Year()
{
    // Opened once and held in a static until the program ends, so the benchmarks share one open
    // year and the settings are loaded a single time.
    static platform::db::Database year = [] {
        platform::db::Database opened = platform::db::Database::Open(YearPath());
        // Installed before the two calls below, which are given no database of their own.
        kvb::InstallMainDb(opened);
        kvb::SetEntryAllowed(false); // the working date is the accounting date
        kvb::LoadParamLoyers();
        return opened;
    }();
    return year;
}

sqlite3* Raw()
{
    // A second connection to the file the layer has open, shared by MakeDue and both raw
    // benchmarks. It stays open until the program ends, so they must finalize their statements but
    // not close it.
    static sqlite3* raw = kvbbench::OpenRaw(YearPath());
    return raw;
}

// Every lease due again.
void MakeDue()
{
    // The next call, 1 June, falls after the last one and before 15 June, which are the two
    // conditions the raw run selects on. A raw run moves it to 1 July, so without this reset the
    // following one would find no lease due. Call lines, receipts and totals are not put back.
    sqlite3_exec(Raw(), "UPDATE BAIL SET DTAPPEL='2026-05-01', DTNEXTAPPEL='2026-06-01'", nullptr, nullptr, nullptr);
}

void BM_DueNotices_Layer(benchmark::State& state)
{
    // Called for its effect: the first call opens the year and installs it as the main database
    // before the timing starts.
    Year();
    for (auto _ : state) {
        // The reset is kept out of the measured time, here as in the raw run.
        state.PauseTiming();
        MakeDue();
        state.ResumeTiming();
        kvb::GenereAvisEcheance(0, false);
    }
}

struct RawLine {
    // The APPELS number of the line, which the payments refer to in ECR.NUMLF.
    int num;
    std::string code;
    double mt;
    // Starts at 0 and stays there when no entry pays the line, because the grouped sum then
    // returns no row for it.
    double paid;
};

// The same reads and writes per lease: its call and what was paid on it, the receipts, the new
// lines, the closing lines dropped or carried, the lease's dates and total.
void RawLease(sqlite3* raw, int lease, int tenant, std::vector<sqlite3_stmt*>& st)
{
    // Everything written for the lease lies between this and the COMMIT at the end, so a run over
    // 5,000 leases makes 5,000 transactions.
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    // The lines are read into memory in full before anything is written, because the steps below
    // delete and renumber the very rows this query walks. The code is copied into a string, as
    // SQLite's text pointer does not outlive the next step.
    std::vector<RawLine> lines;
    sqlite3_bind_int(st[0], 1, lease);
    while (sqlite3_step(st[0]) == SQLITE_ROW)
        lines.push_back({sqlite3_column_int(st[0], 0), reinterpret_cast<const char*>(sqlite3_column_text(st[0], 1)),
                         sqlite3_column_double(st[0], 2), 0});
    sqlite3_reset(st[0]);
    sqlite3_bind_int(st[1], 1, lease);
    sqlite3_bind_int(st[1], 2, tenant);
    while (sqlite3_step(st[1]) == SQLITE_ROW)
        for (RawLine& line : lines)
            if (line.num == sqlite3_column_int(st[1], 0))
                line.paid += sqlite3_column_double(st[1], 1);
    // A statement that has been stepped must be reset before SQLite accepts new values for it, and
    // the next lease binds this one again.
    sqlite3_reset(st[1]);
    double due = 0;
    for (const RawLine& line : lines) {
        // Amounts are doubles, so they are compared to within a cent. A line of 600 with 600 paid
        // is settled; one with nothing paid is 600 short and is carried over.
        const bool paid = std::abs(line.mt - line.paid) < 0.01;
        if (paid) {
            // A settled line becomes a receipt that keeps its number in NUMAPPELS, then leaves the
            // call. It adds nothing to the amount due.
            sqlite3_bind_int(st[2], 1, lease);
            sqlite3_bind_text(st[2], 2, line.code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(st[2], 3, line.mt);
            sqlite3_bind_int(st[2], 4, line.num);
            kvbbench::StepRaw(raw, st[2]);
            sqlite3_bind_int(st[4], 1, line.num);
            kvbbench::StepRaw(raw, st[4]);
        } else {
            // The line stays in the call, moved two places down to make room for the two new ones:
            // orders 10, 11 and 12 become 12, 13 and 14. What is still owed on it goes into the
            // total.
            sqlite3_bind_int(st[5], 1, line.num);
            kvbbench::StepRaw(raw, st[5]);
            due += line.mt - line.paid;
        }
    }
    // The new call is a rent line of 600 and a charges line of 50, as in the lease's LOYER and CH,
    // and together the 650 written as TOTNORMAL. On the first run, three unpaid lines of 600 make
    // the amount due 1,800 + 650 = 2,450.
    for (const char* code : {"L06", "C06"}) {
        sqlite3_bind_int(st[3], 1, lease);
        sqlite3_bind_text(st[3], 2, code, -1, SQLITE_STATIC);
        sqlite3_bind_double(st[3], 3, code[0] == 'L' ? 600 : 50);
        kvbbench::StepRaw(raw, st[3]);
        due += code[0] == 'L' ? 600 : 50;
    }
    sqlite3_bind_double(st[6], 1, due);
    sqlite3_bind_int(st[6], 2, lease);
    kvbbench::StepRaw(raw, st[6]);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
}

void BM_DueNotices_Raw(benchmark::State& state)
{
    Year();
    sqlite3* raw = Raw();
    // RawLease uses these by position: 0 reads the lines, 1 what was paid, 2 adds a receipt, 3
    // adds a new line, 4 deletes a line, 5 carries one over, 6 updates the lease. Moving one means
    // changing the indexes there.
    const char* sql[] = {
        "SELECT NUM, CODE, MT FROM APPELS WHERE NUMBAIL=? ORDER BY ORDRE, NUM",
        "SELECT ECR.NUMLF, SUM(ECR.MT) FROM ECR, APPELS WHERE ECR.NUMLF=APPELS.NUM AND APPELS.NUMBAIL=? AND ECR.NUMCPT=? GROUP BY ECR.NUMLF",
        "INSERT INTO QUITTANCES (NUMBAIL, CODE, LIB, MT, NUMAPPELS, DEV) VALUES (?, ?, 'Loyer', ?, ?, 0)",
        "INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT, ORIGINE, ORDRE) VALUES (?, ?, 'Loyer', ?, 1, 1)",
        "DELETE FROM APPELS WHERE NUM=?",
        "UPDATE APPELS SET ORIGINE=1, ORDRE=ORDRE+2 WHERE NUM=?",
        "UPDATE BAIL SET DTAPPEL='2026-06-01', DTNEXTAPPEL='2026-07-01', DTLETTRE=NULL, AVISEXCEP=0, TOTECH=?, TOTNORMAL=650 WHERE NUM=?",
    };
    // Prepared once before the loop and reused for all leases, so their compilation is not timed.
    std::vector<sqlite3_stmt*> st(std::size(sql));
    for (std::size_t i = 0; i < st.size(); ++i)
        st[i] = kvbbench::PrepareRaw(raw, sql[i]);
    for (auto _ : state) {
        state.PauseTiming();
        MakeDue();
        state.ResumeTiming();
        sqlite3_stmt* due = kvbbench::PrepareRaw(
            raw, "SELECT NUM, NUMLOC FROM BAIL WHERE DTNEXTAPPEL<='2026-06-15' AND DTNEXTAPPEL>DTAPPEL ORDER BY NOBAIL");
        // The list is complete and its query finalized before the first lease is written, because
        // RawLease changes the two dates the query tests.
        std::vector<std::pair<int, int>> leases;
        while (sqlite3_step(due) == SQLITE_ROW)
            leases.emplace_back(sqlite3_column_int(due, 0), sqlite3_column_int(due, 1));
        sqlite3_finalize(due);
        for (const auto& [lease, tenant] : leases)
            RawLease(raw, lease, tenant, st);
    }
    for (sqlite3_stmt* statement : st)
        sqlite3_finalize(statement);
}

void BM_UpdateAll_Layer(benchmark::State& state)
{
    Year();
    // No MakeDue here: the update goes over all leases, whether due or not.
    for (auto _ : state)
        kvb::MajBauxAll({});
}

// The update's reads and writes per lease: the lease and its first lot (the normal amounts), what
// remains due on its call, the lease's dates and totals.
void BM_UpdateAll_Raw(benchmark::State& state)
{
    Year();
    sqlite3* raw = Raw();
    sqlite3_stmt* leaseRow = kvbbench::PrepareRaw(raw, "SELECT * FROM BAIL WHERE NUM=?");
    sqlite3_stmt* firstLot = kvbbench::PrepareRaw(
        raw, "SELECT LOT.* FROM BAIL_LOT, LOT WHERE BAIL_LOT.NUMBAIL=? AND LOT.NUM=BAIL_LOT.NUMLOT ORDER BY BAIL_LOT.NUM LIMIT 1");
    // The first parameter is the tenant's account, inside the subquery, and the second the lease.
    // The subquery gives null for a line without payment, which IFNULL turns into 0 so that the
    // full amount remains due.
    sqlite3_stmt* lines = kvbbench::PrepareRaw(
        raw, "SELECT APPELS.MT - IFNULL((SELECT SUM(ECR.MT) FROM ECR WHERE ECR.NUMLF=APPELS.NUM AND ECR.NUMCPT=?), 0) "
             "FROM APPELS WHERE NUMBAIL=?");
    sqlite3_stmt* update = kvbbench::PrepareRaw(
        raw, "UPDATE BAIL SET DTNEXTINDEX=NULL, DTAPPEL='2026-06-01', DTNEXTAPPEL='2026-07-01', DTLETTRE=NULL, AVISEXCEP=0, "
             "TOTECH=?, TOTNORMAL=650 WHERE NUM=?");
    for (auto _ : state) {
        sqlite3_stmt* all = kvbbench::PrepareRaw(raw, "SELECT NUM, NUMLOC FROM BAIL");
        // This query stays open while the leases are updated and committed, which SQLite allows.
        // It reads NUM and NUMLOC, and the update writes neither.
        while (sqlite3_step(all) == SQLITE_ROW) {
            const int lease = sqlite3_column_int(all, 0);
            sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
            for (sqlite3_stmt* read : {leaseRow, firstLot}) {
                sqlite3_bind_int(read, 1, lease);
                benchmark::DoNotOptimize(kvbbench::ReadRaw(read));
            }
            sqlite3_bind_int(lines, 1, sqlite3_column_int(all, 1));
            sqlite3_bind_int(lines, 2, lease);
            double due = 0;
            while (sqlite3_step(lines) == SQLITE_ROW)
                due += sqlite3_column_double(lines, 0);
            sqlite3_reset(lines);
            sqlite3_bind_double(update, 1, due);
            sqlite3_bind_int(update, 2, lease);
            kvbbench::StepRaw(raw, update);
            sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        }
        sqlite3_finalize(all);
    }
    sqlite3_finalize(lines);
    sqlite3_finalize(update);
    sqlite3_finalize(leaseRow);
    sqlite3_finalize(firstLot);
}

BENCHMARK(BM_DueNotices_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
BENCHMARK(BM_DueNotices_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
BENCHMARK(BM_UpdateAll_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
BENCHMARK(BM_UpdateAll_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::ProgramFolders::setWork(kvbbench::BenchFolder().path());
    kvb::InstallProgramServices();
    // The path has to be set before OpenOccLockFile, which is given none.
    kvb::SetOccLockFilePath(kvbbench::BenchFolder().filePath("KVB.OCC"));
    kvb::OpenOccLockFile();
    return kvbbench::RunComparisons(argc, argv,
                                    {{"Due notices, 5,000 leases", "BM_DueNotices_Layer", "BM_DueNotices_Raw"},
                                     {"Update of all leases", "BM_UpdateAll_Layer", "BM_UpdateAll_Raw"}});
}
