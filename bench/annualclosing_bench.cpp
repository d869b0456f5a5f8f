// The annual closing of a year of 1,000,000 lines over 20,000 accounts (19,000 clients, a thousand
// class 6 and 7 accounts, two journals; bench_annualclosing_bench --lines=N for another size), run
// whole from the copy of the closed year to the compaction, beside raw SQLite doing in one
// transaction the same carry-forward set-based (balances grouped, lines deleted, one line inserted
// per account), then beside raw SQLite doing also the closing's file work the plainest way (the
// copy of the year, its lines into the account archive, the compaction).
#include "archives/store/archivedb.h"
#include "archives/store/archivetables.h"
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/closeddialogs.h"
#include "bench/linesargument.h"
#include "bench/rawsqlite.h"
#include "closing/annual/annualclosing.h"
#include "core/records/year/archivenames.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/workstation/posts/lockfile.h"
#include "platform/db/files/database.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "schema/catalogue/newdatabase.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <string>

namespace {

// Not a constant, because main may replace it from the command line. TemplatePath builds its year
// once from the value it finds, so a later change would have no effect. FillLines writes yearLines
// / 2 entries of two lines, so an odd number comes out one line short.
int yearLines = 1000000;
constexpr int kGeneral = 1000;
constexpr int kAccounts = 20000;
constexpr int kCollective = 1;
constexpr int kBank = 2;
constexpr int kSales = 3;
constexpr int kFirstGeneral = 4;
// NUMs run without gaps: 1 to 3 for the fixed accounts, 4 to 1003 for the general ones, 1004 to
// 20000 for the clients, which makes 18,997 clients.
constexpr int kFirstClient = kFirstGeneral + kGeneral;

// Ends the whole program on a failing statement, so that one that did nothing is not timed as a
// fast one.
void RawRun(sqlite3* raw, const char* sql)
{
    if (sqlite3_exec(raw, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("%s: %s", sql, sqlite3_errmsg(raw));
}

// Two lines an entry: a client against a class 6 or 7 account on the sales journal, or against
// the bank on the bank journal, over the days of 2025.
void FillLines(sqlite3* raw)
{
    sqlite3_stmt* account = kvbbench::PrepareRaw(
        raw, "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, JL, DEBIT, CREDIT) VALUES (?, ?, ?, ?, ?, ?, 0, 0)");
    // classe and jl are string literals at each call and outlive the statement, so they are bound
    // without a copy; ncpt and lib may be temporaries, so SQLite has to copy them.
    const auto addAccount = [&](int num, const char* classe, const QByteArray& ncpt, int type, const char* jl) {
        const QByteArray lib = "COMPTE " + ncpt;
        sqlite3_bind_int(account, 1, num);
        sqlite3_bind_text(account, 2, classe, -1, SQLITE_STATIC);
        sqlite3_bind_text(account, 3, ncpt.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(account, 4, lib.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(account, 5, type);
        sqlite3_bind_text(account, 6, jl, -1, SQLITE_STATIC);
        kvbbench::StepRaw(raw, account);
    };
    addAccount(kCollective, "", "41100000", 1, "");
    addAccount(kBank, "", "51210000", 2, "12");
    addAccount(kSales, "", "70000000", 2, "70");
    // Even i gives 60000000 + i and odd i gives 70000001 + i: 0 becomes 60000000, 1 becomes
    // 70000002. The odd series thus keeps clear of 70000000, which the sales account holds.
    for (int i = 0; i < kGeneral; ++i)
        addAccount(kFirstGeneral + i, "", QByteArray::number((i % 2 == 0 ? 60000000 : 70000001) + i), 0, "");
    for (int num = kFirstClient; num <= kAccounts; ++num)
        addAccount(num, "4110", QStringLiteral("%1").arg(num, 6, 10, QLatin1Char('0')).toLatin1(), 0, "");
    sqlite3_finalize(account);

    sqlite3_stmt* line = kvbbench::PrepareRaw(raw, "INSERT INTO ECR (AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, LIBELLE, MT, CENTRALISE) "
                                                   "VALUES (0, ?, ?, ?, ?, '', 'LIGNE', ?, 1)");
    const int clients = kAccounts - kFirstClient + 1;
    // Entry 0 is a payment: -10 on client 1004 and +10 on the bank, journal 12, 2025-01-01. Entry
    // 1 is not: +11 on client 1005 and -11 on account 5, journal 70, 2025-01-02. The two signs are
    // opposite, so each entry sums to zero, and the whole amounts add up exactly as doubles.
    for (int entry = 0; entry < yearLines / 2; ++entry) {
        const bool payment = entry % 3 == 0;
        const double mt = 10.0 + entry % 97;
        const QByteArray day = QDate(2025, 1, 1).addDays(entry % 365).toString(Qt::ISODate).toLatin1();
        const int pairs[2][2] = {{kFirstClient + entry % clients, payment ? -1 : 1},
                                 {payment ? kBank : kFirstGeneral + entry % kGeneral, payment ? 1 : -1}};
        for (const auto& [num, sign] : pairs) {
            sqlite3_bind_int(line, 1, entry + 1);
            sqlite3_bind_int(line, 2, num);
            sqlite3_bind_int(line, 3, payment ? 12 : 70);
            sqlite3_bind_text(line, 4, day.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(line, 5, sign * mt);
            kvbbench::StepRaw(raw, line);
        }
    }
    sqlite3_finalize(line);
}

// Built on the first call and only copied from then on, so each run starts from the same lines.
// The year is installed as the main one because WritePref is given no database. It is closed
// before the raw connection fills it, in one transaction to spare a commit per line.
const QString& TemplatePath()
{
    static const QString path = [] {
        const QString file = kvbbench::BenchFolder().filePath("TEMPLATE.MDB");
        platform::db::Database year = kvb::CreateAccountingYearDb(file);
        kvb::InstallMainDb(year);
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("31/12/2025"));
        kvb::WritePref(kvb::Pref::DateReouvertureExercice, QStringLiteral("01/01/2025"));
        kvb::ForgetMainDb();
        year.Close();
        sqlite3* raw = kvbbench::OpenRaw(file);
        RawRun(raw, "BEGIN");
        FillLines(raw);
        RawRun(raw, "COMMIT");
        sqlite3_close(raw);
        return file;
    }();
    return path;
}

QString YearPath()
{
    return kvbbench::BenchFolder().filePath("data/KVB.MDB");
}

// The account archive's path follows the open year's name.
const QString& ArchivePath()
{
    // ArchDbPath needs an installed year, so one is opened just to ask for the path. When
    // FreshYear makes the first call, its own copy is already in place: QFile::copy does not
    // overwrite, and that copy is the one opened.
    static const QString path = [] {
        QFile::copy(TemplatePath(), YearPath());
        platform::db::Database year = platform::db::Database::Open(YearPath());
        kvb::InstallMainDb(year);
        const QString archive = kvb::ArchDbPath();
        kvb::ForgetMainDb();
        year.Close();
        return archive;
    }();
    return path;
}

// The year to close, fresh, in the data folder with an empty account archive beside it; the
// previous run's copies and safety copies gone.
QString FreshYear()
{
    for (const char* folder : {"data/ANT", "-SAV", "data/-SAV"})
        QDir(kvbbench::BenchFolder().filePath(folder)).removeRecursively();
    const QString file = YearPath();
    // QFile::copy refuses an existing target; without the removal the year closed by the previous
    // run would be used again.
    QFile::remove(file);
    QFile::copy(TemplatePath(), file);
    QDir().mkpath(QFileInfo(ArchivePath()).path());
    platform::db::Database archive = platform::db::Database::Create(ArchivePath());
    kvb::CreateArchCptTables(archive);
    archive.Close();
    return file;
}

// Only ClotureA is timed: making and opening the year, then closing it and the archive, happen
// while the clock is paused.
void BM_AnnualClosing_Layer(benchmark::State& state)
{
    kvbbench::ClosedDialogs dialogs;
    platform::ui::ScopedDialogService scope(dialogs);
    bool closed = true;
    for (auto _ : state) {
        state.PauseTiming();
        kvb::InstallMainDb(platform::db::Database::Open(FreshYear()));
        kvb::AnnualClosingHost host;
        host.otherPostsRunning = [] { return false; };
        state.ResumeTiming();
        // The closing stands left of &&, so it still runs after an earlier iteration has failed,
        // and one failure is enough to leave closed false.
        closed = kvb::ClotureA(QStringLiteral("01/01/2026"), host) && closed;
        state.PauseTiming();
        platform::db::Database year = kvb::MainDb();
        kvb::ForgetMainDb();
        year.Close();
        // The archive must not stay open, since the next FreshYear makes a new one at the same
        // path.
        kvb::CloseArchDb();
        state.ResumeTiming();
    }
    if (!closed)
        state.SkipWithError("the closing stopped");
}

// A macro rather than a constant, so that the literal joins its neighbours at compile time. The
// NULL test is needed because NULL=0 is not true in SQL.
#define RAW_POSTED "(AVANCE=0 OR AVANCE IS NULL)"

// The carry-forward alone, in one transaction.
constexpr const char* kRawCarryForward[] = {
    "BEGIN",
    "CREATE TEMP TABLE carried AS SELECT NUMCPT AS n, ROUND(SUM(MT), 2) AS s, MAX(DATE) AS d FROM ECR WHERE " RAW_POSTED
    " GROUP BY NUMCPT",
    "DELETE FROM ECR WHERE " RAW_POSTED,
    "INSERT INTO ECR (NOECR, AVANCE, NUMCPT, NUMJRL, DATE, PIECE, LIBELLE, MT, CENTRALISE) SELECT 1, 0, n, 0, "
    "'2026-01-01', '', 'R*' || strftime('%d/%m/%Y', d) || ' ' || CPT.LIB, s, 0 FROM carried INNER JOIN CPT ON "
    "CPT.NUM=carried.n WHERE ABS(s)>=0.01",
    "UPDATE CPT SET DEBIT=CASE WHEN s<0 THEN -s ELSE 0 END, CREDIT=CASE WHEN s>0 THEN s ELSE 0 END FROM carried "
    "WHERE CPT.NUM=carried.n",
    "DROP TABLE carried",
    "COMMIT"};

// The order of the statements matters: carried takes the sums before the lines are deleted. A
// balance of -10 becomes an opening line of -10, DEBIT 10 and CREDIT 0; a balance of 0 gets no
// line, but its totals are still set to 0. Accounts without posted lines are not in carried and
// keep their totals.
void RawCarryForward(sqlite3* raw)
{
    for (const char* sql : kRawCarryForward)
        RawRun(raw, sql);
}

// Each iteration needs a new year, since the carry-forward deletes the lines it has summed.
void BM_AnnualClosing_RawCarryForward(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* raw = kvbbench::OpenRaw(FreshYear());
        state.ResumeTiming();
        RawCarryForward(raw);
        state.PauseTiming();
        sqlite3_close(raw);
        state.ResumeTiming();
    }
}

void BM_AnnualClosing_RawWhole(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString year = FreshYear();
        // FreshYear has removed this folder and VACUUM INTO creates none. The removal also
        // matters, as VACUUM INTO fails on a target that already has content.
        QDir().mkpath(kvbbench::BenchFolder().filePath("data/ANT"));
        const std::string copy = QFile::encodeName(kvbbench::BenchFolder().filePath("data/ANT/KVB31-12-2025.mdb")).toStdString();
        const std::string archive = QFile::encodeName(ArchivePath()).toStdString();
        sqlite3* raw = kvbbench::OpenRaw(year);
        state.ResumeTiming();
        // The copy and the archive inserts must come before RawCarryForward, which deletes the
        // lines they read.
        RawRun(raw, ("VACUUM INTO '" + copy + "'").c_str());
        RawRun(raw, ("ATTACH '" + archive + "' AS A").c_str());
        RawRun(raw, "INSERT INTO A.CPT (NUM, CLASSE, NCPT, LIB, TYPE) SELECT NUM, CLASSE, NCPT, LIB, TYPE FROM CPT");
        RawRun(raw, "INSERT INTO A.ECR (NOECR, NUMCPT, NUMJRL, DATE, PIECE, LIBELLE, MT, AVANCE) SELECT NOECR, NUMCPT, "
                    "NUMJRL, DATE, PIECE, LIBELLE, MT, AVANCE FROM ECR WHERE " RAW_POSTED);
        RawRun(raw, "DETACH A");
        RawCarryForward(raw);
        // VACUUM fails inside a transaction, so it follows the COMMIT of the carry-forward; it
        // gives back the pages the deleted lines took.
        RawRun(raw, "VACUUM");
        state.PauseTiming();
        sqlite3_close(raw);
        state.ResumeTiming();
    }
}

// The raw cases first: the year is made by the first case that needs it.
BENCHMARK(BM_AnnualClosing_RawCarryForward)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
BENCHMARK(BM_AnnualClosing_RawWhole)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
BENCHMARK(BM_AnnualClosing_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

} // namespace

// The platform must be set before QApplication is built, and the data folder must exist before the
// first case, because QFile::copy creates no folders. The lock file's path is set before the file
// is opened, which keeps it in the bench folder.
int main(int argc, char** argv)
{
    kvbbench::TakeLinesArgument(argc, argv, yearLines, 2 * kAccounts);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kvb::InstallProgramServices();
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    QDir().mkpath(kvbbench::BenchFolder().filePath("data"));
    platform::ProgramFolders::setData(kvbbench::BenchFolder().filePath("data"));
    kvb::SetOccLockFilePath(kvbbench::BenchFolder().filePath("KVB.OCC"));
    kvb::OpenOccLockFile();
    return kvbbench::RunComparisons(argc, argv,
                                    {{"annual closing beside the raw carry-forward", "BM_AnnualClosing_Layer",
                                      "BM_AnnualClosing_RawCarryForward"},
                                     {"annual closing beside the raw closing's work", "BM_AnnualClosing_Layer",
                                      "BM_AnnualClosing_RawWhole"}});
}
