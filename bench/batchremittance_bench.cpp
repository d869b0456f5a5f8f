// The batch remittance of 1,000 owners in a year of 500,000 entry lines: each owner posted on his
// own under the posting lock, then one centralisation. The one-owner posting belongs to the
// remittance window; here a stand-in writes what a remittance writes (the owner's line, the bank's
// line, both accounts' totals and the owner's marker) in one transaction. Beside it, raw SQLite
// doing the same writes, one transaction an owner, and marking the lines centralised.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/year/yearflags.h"
#include "core/workstation/posts/lockfile.h"
#include "platform/db/files/workspace.h"
#include "platform/os/paths/programfolders.h"
#include "rents/remittance/ownerremittance.h"
#include "rents/remittance/ownerremittanceload.h"
#include "rents/remittance/batchremittance.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <QDate>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Must equal the 1000 written in the fill's SQL, both as the number of accounts and as the modulus
// that shares out the lines.
constexpr int kOwners = 1000;
constexpr int kBank = 5000;

// Owner n is account NUM n, which lets the rest of the program count from 1 to kOwners instead of
// looking accounts up. The modulus deals the 500,000 lines out evenly: 500 lines of 100 for each
// owner, 50,000 in all. They are filled as already centralised, so a later centralisation has only
// the new remittance lines to mark.
QString YearPath()
{
    static const QString path = [] {
        const QString made = kvbbench::BenchFolder().filePath("YEAR.MDB");
        kvbbench::CreateBenchYear(made, {{2, "15/06/2026"}});
        kvbbench::FillRaw(made, {
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<1000) "
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT, NUMECRVERSE, PROP_MODE) "
            "SELECT i, '4112', printf('%06d', i), 'PROPRIETAIRE ' || i, 0, 0, 500, 0, 0 FROM n",
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES (5000, '', '51200000', 'BANQUE', 0, 0, 0)",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<500000) "
            "INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, DEV, NUMJRL, CENTRALISE) "
            "SELECT 10 + i / 5, '2026-04-01', 0, 1 + (i - 1) % 1000, 100, 0, 0, 41, 1 FROM n",
        });
        return made;
    }();
    return path;
}

// Opened once and kept open for the whole program. The first call also installs the year as the
// main database, so it has to come before any layer call that works on that database.
platform::db::Database& Year()
{
    static platform::db::Database year = [] {
        platform::db::Database opened = platform::db::Database::Open(YearPath());
        kvb::InstallMainDb(opened);
        kvb::SetEntryAllowed(false);
        return opened;
    }();
    return year;
}

// A second connection to the same file, shared by Undo() and the raw case and never closed by
// them.
sqlite3* Raw()
{
    static sqlite3* raw = kvbbench::OpenRaw(YearPath());
    return raw;
}

// The year as before the run.
void Undo()
{
    // The filled lines survive the delete: they are given no CODELF, and their entry numbers run
    // from 10 to 100010. DEBIT has to return to 0 because a remittance adds to it, and NUMECRVERSE
    // because it holds the marker of the last remittance.
    sqlite3_exec(Raw(), "DELETE FROM ECR WHERE CODELF='REV' OR NOECR=900000; UPDATE CPT SET NUMECRVERSE=0, DEBIT=0 WHERE CLASSE='4112'",
                 nullptr, nullptr, nullptr);
}

// The owner number is padded to six digits, so owner 7 is titled "000007 PROPRIETAIRE".
QList<kvb::BatchRemittanceRow> Rows()
{
    QList<kvb::BatchRemittanceRow> rows;
    for (int owner = 1; owner <= kOwners; ++owner)
        rows.append({owner, 0, QStringLiteral("%1 PROPRIETAIRE").arg(owner, 6, 10, QLatin1Char('0')), QStringLiteral("CHEQUE"), true});
    return rows;
}

void BM_Batch_Layer(benchmark::State& state)
{
    // Called for its effect: it builds the year if need be and installs it as the main database
    // before the timing starts.
    Year();
    // Each owner posted as the one-owner remittance proposes it: his lines since the marker read,
    // the remittance line, the marker and the totals.
    kvb::OwnerRemittanceHooks hooks;
    // The batch reaches the one-owner posting through this hook, which loads the owner's proposal,
    // posts it and hands back the number of lines written.
    hooks.post = [](qint32 owner, qint32 marker) {
        return kvb::PostOwnerRemittance(kvb::LoadOwnerRemittance(owner, marker, false).proposal, true).linesWritten;
    };
    kvb::InstallOwnerRemittanceHooks(hooks);
    const QList<kvb::BatchRemittanceRow> rows = Rows();
    for (auto _ : state) {
        // Undoing first, not last, also clears what an earlier repetition or the other case left
        // in the shared year. The clock is stopped meanwhile, so only the remittance is measured.
        state.PauseTiming();
        Undo();
        state.ResumeTiming();
        benchmark::DoNotOptimize(kvb::RunBatchRemittance(1, rows, platform::ProgramFolders::work()).posted);
    }
    // Empty hooks replace the ones above, so the posting does not stay installed after this case.
    kvb::InstallOwnerRemittanceHooks({});
}

void BM_Batch_Raw(benchmark::State& state)
{
    Year();
    sqlite3* raw = Raw();
    const char* sql[] = {
        "SELECT NUM, MT, LIBELLE, DATE FROM ECR WHERE NUMCPT=? AND NUM>? ORDER BY DATE, NUM",
        "INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, CODELF, LIBELLE, PIECE, NUMJRL, DEV, CENTRALISE) "
        "VALUES (?, '2026-06-15', 0, ?, ?, 0, 'REV', 'VIRE A PROPRIETAIRE', '', 41, 0, 0)",
        "UPDATE CPT SET DEBIT=DEBIT+?, NUMECRVERSE=? WHERE NUM=?",
    };
    // Prepared once outside the loop: st[0] reads an owner's lines, st[1] writes the remittance
    // line and st[2] updates the account.
    std::vector<sqlite3_stmt*> st(std::size(sql));
    for (std::size_t i = 0; i < st.size(); ++i)
        st[i] = kvbbench::PrepareRaw(raw, sql[i]);
    for (auto _ : state) {
        state.PauseTiming();
        Undo();
        state.ResumeTiming();
        for (int owner = 1; owner <= kOwners; ++owner) {
            // Each owner has a transaction of his own, so a run pays for 1,000 commits.
            sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
            sqlite3_bind_int(st[0], 1, owner);
            // A marker of 0 takes in all the owner's lines, so total comes to 500 * 100 = 50,000.
            sqlite3_bind_int(st[0], 2, 0);
            double total = 0;
            while (sqlite3_step(st[0]) == SQLITE_ROW) {
                total += sqlite3_column_double(st[0], 1);
                benchmark::DoNotOptimize(sqlite3_column_text(st[0], 2));
            }
            // SQLite rejects new bindings on a statement that has been stepped and not reset, so
            // without this the next owner could not be bound.
            sqlite3_reset(st[0]);
            // Numbers from 700001 up stay clear of the filled entries, which end at 100010.
            sqlite3_bind_int(st[1], 1, 700000 + owner);
            sqlite3_bind_int(st[1], 2, owner);
            // A debit is a negative amount on the line but a positive one in the account's DEBIT,
            // hence total with opposite signs in the two statements.
            sqlite3_bind_double(st[1], 3, -total);
            kvbbench::StepRaw(raw, st[1]);
            sqlite3_bind_double(st[2], 1, total);
            // The row id of the remittance line just written becomes the owner's marker, so the
            // insert must come before this and no other insert on the connection may slip between.
            sqlite3_bind_int64(st[2], 2, sqlite3_last_insert_rowid(raw));
            sqlite3_bind_int(st[2], 3, owner);
            kvbbench::StepRaw(raw, st[2]);
            sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        }
        // Runs once after the last owner and outside any BEGIN, so it commits by itself. It finds
        // just the 1,000 lines inserted above with CENTRALISE at 0.
        sqlite3_exec(raw, "UPDATE ECR SET CENTRALISE=1 WHERE CENTRALISE=0", nullptr, nullptr, nullptr);
    }
    // Only the statements are released; the connection stays open for the next repetition and for
    // Undo().
    for (sqlite3_stmt* statement : st)
        sqlite3_finalize(statement);
}

BENCHMARK(BM_Batch_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Batch_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::ProgramFolders::setWork(kvbbench::BenchFolder().path());
    kvb::InstallProgramServices();
    // The path has to be set before the lock file is opened on the next line. It lies in the
    // temporary folder, as does the work folder the batch is given.
    kvb::SetOccLockFilePath(kvbbench::BenchFolder().filePath("KVB.OCC"));
    kvb::OpenOccLockFile();
    return kvbbench::RunComparisons(argc, argv, {{"Batch remittance, 1,000 owners", "BM_Batch_Layer", "BM_Batch_Raw"}});
}
