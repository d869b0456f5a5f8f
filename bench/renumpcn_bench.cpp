// 200 fee accounts of 706 renumbered over 300,000 fee lines of 2016 tariff notes, the safety archive
// included; beside raw SQLite copying the database, zipping it as the archive does and moving the
// same lines through temporary numbers. Each run renumbers back what the run before did.
#include "accounts/entrynumbers/lastentryno.h"
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/files/zip/ziparchive.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/workstation/posts/lockfile.h"
#include "declarations/dap/renumpcn.h"
#include "platform/db/files/database.h"
#include "platform/os/paths/programfolders.h"
#include "schema/upgrade/chain/upgradeservices.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// With 300,000 lines dealt out in turn, each account holds 1,500 of them.
constexpr int kAccounts = 200;
constexpr int kFeeLines = 300000;

// Pads the number to five digits after 706: base 10000 and i = 7 give 70610007. The two bases,
// 10000 and 20000, lie further apart than the 200 accounts, so old and new numbers never overlap.
QString renumbenchAccount(int base, int i)
{
    return QStringLiteral("706%1").arg(base + i, 5, 10, QLatin1Char('0'));
}

const QString& Books()
{
    // Builds the year with its accounts and the single tariff note, number 1, that all the fee
    // lines refer to through NUMJTX.
    static const QString path = kvbbench::MakeBenchYear(QStringLiteral("15/06/2016"), [](platform::db::Database& year) {
        for (int i = 0; i < kAccounts; ++i)
            year.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES ('', ?, 'EMOLUMENTS', 0, 0, ?)",
                         {renumbenchAccount(10000, i), double(100 + i)});
        year.Execute("INSERT INTO TAXE (NUM, DECRET, [DATE]) VALUES (1, 1, ?)", {QDate(2016, 6, 1)});
    });
    // A static of its own so that the lines are inserted once only. It reads path and must stay
    // below it.
    static const bool filled = [] {
        sqlite3* raw = kvbbench::OpenRaw(path);
        // A single transaction for all the lines; otherwise SQLite would commit each of the
        // 300,000 inserts separately.
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* fee = kvbbench::PrepareRaw(raw, "INSERT INTO LIGNES_TAXE (NUMJTX, DATEKVB, CPT, MT) VALUES (1, '2016-06-01', ?, 10)");
        for (int i = 0; i < kFeeLines; ++i) {
            const QByteArray account = renumbenchAccount(10000, i % kAccounts).toLatin1();
            // SQLITE_TRANSIENT makes SQLite copy the text, as account is destroyed at the end of
            // each turn.
            sqlite3_bind_text(fee, 1, account.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(fee);
            // A stepped statement must be reset before new values can be bound to it.
            sqlite3_reset(fee);
        }
        sqlite3_finalize(fee);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return true;
    }();
    (void)filled;
    return path;
}

// Whether the lines are on the 20000 numbers: each run of either side moves them from where the
// run before left them, so that every run, whichever side and repetition, moves them all.
bool renumbenchMoved = false;

// Forth to the 20000 numbers, then back to the 10000 ones.
QList<kvb::RenumAccount> renumbenchList(bool back)
{
    QList<kvb::RenumAccount> list;
    for (int i = 0; i < kAccounts; ++i) {
        // For i = 0, forth is 70610000 to 70620000, and back is the reverse.
        const QString from = renumbenchAccount(back ? 20000 : 10000, i);
        const QString to = renumbenchAccount(back ? 10000 : 20000, i);
        list.append({from, to, QStringLiteral("EMOLUMENTS"), QString(), 0});
    }
    return list;
}

void BM_RenumPCN_Layer(benchmark::State& state)
{
    // Opening and installing the year stay outside the loop, so the figure covers the renumbering
    // alone.
    platform::db::Database books = platform::db::Database::Open(Books());
    platform::ProgramFolders::setData(QFileInfo(Books()).absolutePath());
    kvb::InstallMainDb(books);
    int run = 0;
    for (auto _ : state) {
        // The run number serves as the seconds of the time, so it must stay below 60 for QTime to
        // be valid. With one iteration per repetition it is 0.
        const kvb::RenumOutcome outcome =
            kvb::RenumPCN(renumbenchList(renumbenchMoved), QDateTime(QDate(2016, 6, 15), QTime(10, 0, run++)));
        renumbenchMoved = !renumbenchMoved;
        benchmark::DoNotOptimize(outcome.done);
    }
    // The main database is let go before its handle is closed.
    kvb::ForgetMainDb();
    books.Close();
}

void BM_RenumPCN_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(Books());
    sqlite3_stmt* move = kvbbench::PrepareRaw(raw, "UPDATE LIGNES_TAXE SET CPT=?1 WHERE CPT=?2");
    sqlite3_stmt* account = kvbbench::PrepareRaw(
        raw, "INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES ('', ?1, 'EMOLUMENTS', 0, 0, 0)");
    const QString copy = QFileInfo(Books()).absolutePath() + QStringLiteral("/RAWCOPY.MDB");
    for (auto _ : state) {
        const bool back = renumbenchMoved;
        // VACUUM INTO refuses a target file that already has content, so the copy of the previous
        // run goes first.
        QFile::remove(copy);
        const QByteArray vacuum = "VACUUM INTO '" + copy.toUtf8() + "'";
        sqlite3_exec(raw, vacuum.constData(), nullptr, nullptr, nullptr);
        // The safety archive is the same work on both sides.
        QFile::remove(copy + QStringLiteral(".ZIP"));
        kvb::AddNamedFilesToZip(copy + QStringLiteral(".ZIP"), {{copy, QStringLiteral("KVB.MDB")}}, true);
        // Pass 0 moves each old number to a temporary one and pass 1 moves that to the new number,
        // each pass in its own transaction. Account 0 goes 70610000, NCPT0001, 70620000. The
        // detour keeps accounts apart even where a new number is another account's old one.
        for (int pass = 0; pass < 2; ++pass) {
            sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
            for (int i = 0; i < kAccounts; ++i) {
                const QByteArray from = renumbenchAccount(back ? 20000 : 10000, i).toLatin1();
                const QByteArray to = renumbenchAccount(back ? 10000 : 20000, i).toLatin1();
                const QByteArray temporary = QStringLiteral("NCPT%1").arg(i + 1, 4, 10, QLatin1Char('0')).toLatin1();
                // The account row for the new number is added in the first pass only, otherwise it
                // would be there twice.
                if (pass == 0) {
                    sqlite3_bind_text(account, 1, to.constData(), -1, SQLITE_TRANSIENT);
                    sqlite3_step(account);
                    sqlite3_reset(account);
                }
                // ?1 is the number to write and ?2 the number to look for.
                sqlite3_bind_text(move, 1, pass == 0 ? temporary.constData() : to.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(move, 2, pass == 0 ? from.constData() : temporary.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_step(move);
                sqlite3_reset(move);
            }
            sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        }
        renumbenchMoved = !renumbenchMoved;
    }
    // sqlite3_close refuses a connection that still has unfinalized statements.
    sqlite3_finalize(move);
    sqlite3_finalize(account);
    sqlite3_close(raw);
    QFile::remove(copy);
    QFile::remove(copy + QStringLiteral(".ZIP"));
}

// One iteration makes each repetition a single full renumbering. Three repetitions leave the lines
// on the other base, and since renumbenchMoved is shared, the raw side picks them up from there.
BENCHMARK(BM_RenumPCN_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);
BENCHMARK(BM_RenumPCN_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    kvb::InstallProgramServices();
    // This call to Books() builds and fills the year before any benchmark starts. The lock file
    // path must be set before the file is opened.
    kvb::SetOccLockFilePath(QFileInfo(Books()).absolutePath() + QStringLiteral("/KVB.OCC"));
    kvb::OpenOccLockFile();
    return kvbbench::RunComparisons(argc, argv,
                                    {{"706 renumbering, 200 accounts over 300,000 fee lines", "BM_RenumPCN_Layer", "BM_RenumPCN_Raw"}});
}
