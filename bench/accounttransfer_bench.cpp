// The transfer of a client account of 10,000 lines onto a new account (ContrepasseCompte: the
// new account, the links, every line reversed and posted again, the marks, the totals, then the
// centralisation of the lines it wrote), beside raw SQLite doing the same writes in one
// transaction on a copy of the same year.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/files/operations/filecopy.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "entry/reversal/accounttransfer.h"
#include "platform/db/files/database.h"
#include "platform/db/files/workspace.h"
#include "schema/catalogue/newdatabase.h"

#include <QApplication>
#include <QDate>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <tuple>

namespace db = platform::db;

namespace {

// Compares one account transfer done by ContrepasseCompte with the same writes issued directly to
// SQLite. A transfer changes its year for good, so TemplatePath builds one pristine file and
// FreshCopy gives each iteration its own copy, made while the clock is paused. The client's number
// travels with the path through an output argument. The raw side works in plain numbers that
// follow from the template: entries 1 to 10,000 exist, so new ones start at 10,001.
constexpr int kLines = 10000;

// The year, made once: a client with kLines lines already centralised, each entry balanced by
// a fee line, and the client's links.
const QString& TemplatePath(int& client)
{
    // Kept static beside the path because the lambda runs only once; later calls still have to
    // hand the client's number to their caller.
    static int made = 0;
    static const QString path = [] {
        const QString file = kvbbench::BenchFolder().filePath("TEMPLATE.MDB");
        db::Database year = kvb::CreateAccountingYearDb(file);
        kvb::InstallMainDb(year);
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("16/03/2026"));
        const int journal = kvbbench::AddAccount(year, "", "70000000", 2, "70");
        kvbbench::AddAccount(year, "", "41100000", 1, "");
        made = kvbbench::AddAccount(year, "4110", "000001", 0, "");
        const int fees = kvbbench::AddAccount(year, "", "70610000", 0, "");
        db::Workspace::Default().BeginTrans();
        double total = 0;
        for (int line = 1; line <= kLines; ++line) {
            const double mt = (line % 500 + 1) * 0.5;
            total += mt;
            // One entry is two lines, +mt on the client and -mt on the fees account. A positive
            // amount is a credit, a negative one a debit.
            for (const auto& [num, amount] : {std::pair{made, mt}, std::pair{fees, -mt}})
                year.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, MT, LIBELLE, DEV, CENTRALISE) "
                             "VALUES (?, ?, 0, ?, ?, ?, ?, 0, TRUE)",
                             {line, QDate(2026, 3, 2), num, journal, amount, QStringLiteral("HONORAIRES %1").arg(line)});
        }
        // The lines were inserted by plain SQL, so the account totals are written by hand to agree
        // with them: credit for the client, debit for the fees account.
        year.Execute("UPDATE CPT SET CREDIT=? WHERE NUM=?", {total, made});
        year.Execute("UPDATE CPT SET DEBIT=? WHERE NUM=?", {total, fees});
        year.Execute("INSERT INTO CPTINTERV (NUMCPT) VALUES (?)", {made});
        db::Workspace::Default().CommitTrans();
        kvb::ForgetMainDb();
        // Committed and closed before the path is returned, so that FreshCopy copies a complete
        // file.
        year.Close();
        return file;
    }();
    client = made;
    return path;
}

// Fills client as a side effect, through TemplatePath. The first call also builds the template.
QString FreshCopy(int& client, const char* name)
{
    const QString copy = kvbbench::BenchFolder().filePath(name);
    kvb::CopyFileWhole(TemplatePath(client), copy);
    return copy;
}

// Only the transfer is timed; copying, opening and closing the year fall in the paused stretches.
// A result of 0 is reported as an error, so a transfer that did nothing cannot pass for a fast
// one.
void BM_Transfer_ContrepasseCompte(benchmark::State& state)
{
    int client = 0;
    for (auto _ : state) {
        state.PauseTiming();
        db::Database year = db::Database::Open(FreshCopy(client, "TRANSFER.MDB"));
        kvb::InstallMainDb(year);
        state.ResumeTiming();
        if (kvb::ContrepasseCompte(client, QStringLiteral("COMPTE BIS")) == 0)
            state.SkipWithError("nothing moved");
        state.PauseTiming();
        kvb::ForgetMainDb();
        year.Close();
        state.ResumeTiming();
    }
}

// Runs a statement that returns no rows and resets it so that it can be bound and run again. The
// result is read before the reset; anything but SQLITE_DONE counts as a refusal.
bool Step(sqlite3_stmt* statement)
{
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    return done;
}

// The copy is made with the clock paused, but opening, committing and closing the connection are
// timed.
void BM_Transfer_Raw(benchmark::State& state)
{
    int client = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString file = FreshCopy(client, "RAW.MDB");
        state.ResumeTiming();
        sqlite3* raw = kvbbench::OpenRaw(file);
        // A negative cache_size is counted in KiB, so this allows 256 MiB of pages.
        sqlite3_exec(raw, "PRAGMA cache_size=-262144", nullptr, nullptr, nullptr);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        const QByteArray account = QByteArray::number(client);
        sqlite3_exec(raw,
                     ("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, JL, DEBIT, CREDIT) SELECT CLASSE, NCPT, 'COMPTE BIS', "
                      "TYPE, JL, 0, 0 FROM CPT WHERE NUM="
                      + account)
                         .constData(),
                     nullptr, nullptr, nullptr);
        // Read straight after the insert into CPT, because the inserts into ECR further down
        // replace the connection's last row id.
        const QByteArray moved = QByteArray::number(sqlite3_last_insert_rowid(raw));
        for (const char* link : {"CPTINTERV SET NUMCPT=", "OPPO SET NUMCPT=", "TAXE SET NUMKVB=", "TACHES SET NUMLIEN="}) {
            // Cuts the column out of the link text: "CPTINTERV SET NUMCPT=" leaves "NUMCPT=". The
            // statement becomes UPDATE CPTINTERV SET NUMCPT=new WHERE NUMCPT=old, with the same
            // column on both sides.
            const QByteArray column = QByteArray(link).mid(QByteArray(link).indexOf("SET ") + 4);
            sqlite3_exec(raw, ("UPDATE " + QByteArray(link) + moved + " WHERE " + column + account).constData(), nullptr,
                         nullptr, nullptr);
        }
        // Zero lines in journal 95 are left out: they are marks like the two written after the
        // loop, with no amount to move.
        sqlite3_stmt* read = kvbbench::PrepareRaw(
            raw, "SELECT NOECR, DATE, NUMJRL, MT, LIBELLE FROM ECR WHERE NUMCPT=? AND NOT (MT=0 AND NUMJRL=95) "
                 "ORDER BY DATE, NOECR, NUM");
        sqlite3_bind_int(read, 1, client);
        // The fixed date is the accounting date stored in the template. CENTRALISE starts at 0,
        // which is how the final update finds these lines.
        sqlite3_stmt* insert = kvbbench::PrepareRaw(
            raw, "INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, MT, LIBELLE, DEV, CENTRALISE, DEBIT_CPT, "
                 "CREDIT_CPT, DEBIT_JNL, CREDIT_JNL) VALUES (?, '2026-03-16', 0, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0)");
        // The template's last entry number. The moved lines take 10,001 to 20,000, and the two
        // marks 20,001 and 20,002.
        int noecr = kLines;
        double credit = 0;
        bool failed = false;
        while (!failed && sqlite3_step(read) == SQLITE_ROW) {
            ++noecr;
            const double mt = sqlite3_column_double(read, 3);
            credit += mt;
            const QByteArray label = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(read, 4)));
            for (const auto& [num, amount, text] :
                 {std::tuple{client, -mt, "ANNUL. ECR. " + label}, std::tuple{int(moved.toInt()), mt, "DÈS LE " + label}}) {
                sqlite3_bind_int(insert, 1, noecr);
                sqlite3_bind_int(insert, 2, num);
                sqlite3_bind_int(insert, 3, sqlite3_column_int(read, 2));
                sqlite3_bind_double(insert, 4, amount);
                sqlite3_bind_text(insert, 5, text.constData(), int(text.size()), SQLITE_TRANSIENT);
                // Once a row has been refused the remaining steps are skipped, and the loop
                // condition ends the reading.
                failed = failed || !Step(insert);
            }
        }
        sqlite3_finalize(read);
        // Each mark has an entry number of its own and a zero amount, so neither changes a
        // balance.
        for (const auto& [num, label] : {std::pair{client, QByteArray("COMPTE CONTREPASSÉ")},
                                         std::pair{int(moved.toInt()), QByteArray("CONTRE-PASSATION")}}) {
            sqlite3_bind_int(insert, 1, ++noecr);
            sqlite3_bind_int(insert, 2, num);
            sqlite3_bind_int(insert, 3, 95);
            sqlite3_bind_double(insert, 4, 0);
            sqlite3_bind_text(insert, 5, label.constData(), int(label.size()), SQLITE_TRANSIENT);
            failed = failed || !Step(insert);
        }
        sqlite3_finalize(insert);
        // Fixed notation with two decimals gives "1252500.00"; the default format keeps only six
        // significant digits and could lose part of a total.
        const QByteArray total = QByteArray::number(credit, 'f', 2);
        // The reversed lines are debits on the old account, so its debit rises to its credit of
        // 1,252,500 and the balance becomes zero. The new account takes the same sum as a credit
        // below.
        sqlite3_exec(raw, ("UPDATE CPT SET DEBIT=DEBIT+" + total + " WHERE NUM=" + account).constData(), nullptr, nullptr,
                     nullptr);
        sqlite3_exec(raw, ("UPDATE CPT SET CREDIT=CREDIT+" + total + " WHERE NUM=" + moved).constData(), nullptr, nullptr,
                     nullptr);
        sqlite3_exec(raw, ("UPDATE CPT SET CLOSAISIE=1, CLOSUP=0, OPP='' WHERE NUM=" + account).constData(), nullptr,
                     nullptr, nullptr);
        // The centralisation's mark on the lines written.
        sqlite3_exec(raw, "UPDATE ECR SET CENTRALISE=1 WHERE CENTRALISE=0", nullptr, nullptr, nullptr);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        if (failed)
            state.SkipWithError("a row was refused");
    }
}

// One iteration per repetition is fixed here; otherwise the library would repeat the loop, with
// its file copies, until it had run long enough.
BENCHMARK(BM_Transfer_ContrepasseCompte)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Transfer_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Set before any benchmark runs, since the transfer is program code that may format amounts.
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    return kvbbench::RunComparisons(argc, argv, {{"10000 lines", "BM_Transfer_ContrepasseCompte", "BM_Transfer_Raw"}}, kvbbench::MedianReporter::Clock::Wall, "ContrepasseCompte");
}
