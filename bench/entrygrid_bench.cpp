// The entry grid on a year of 500,000 posted lines: typing and validating a 55-line entry cell by
// cell through the model (every check, balance and total it runs), and opening the entry window;
// beside raw SQLite doing the lookups a line needs (the journal, the account, the account's and
// the journal's sums) with prepared statements.
#include "bench/benchaccounts.h"
#include "bench/closeddialogs.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/workstation/posts/lockfile.h"
#include "entry/draft/draftfile.h"
#include "entry/grid/entrygrid.h"
#include "entry/ui/grid/fsaisie.h"
#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"
#include "schema/catalogue/newdatabase.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

namespace db = platform::db;

namespace {

constexpr int kYearLines = 500000;
constexpr int kEntryLines = 55;
constexpr int kClients = 2000;

using kvbbench::AddAccount;

// The year: a bank journal, a sales journal, the client class and its clients, the fee accounts,
// and 500,000 posted lines written straight into ECR.
const QString& YearPath()
{
    static const QString path = [] {
        const QString file = kvbbench::BenchFolder().filePath("YEAR.MDB");
        db::Database year = kvb::CreateAccountingYearDb(file);
        kvb::InstallMainDb(year);
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("16/03/2026"));
        const int bank = AddAccount(year, "", "51210000", 2, "12");
        AddAccount(year, "", "70000000", 2, "70");
        AddAccount(year, "", "41100000", 1, "");
        AddAccount(year, "", "70610000", 0, "");
        const int firstClient = AddAccount(year, "4110", "000001", 0, "");
        for (int i = 2; i <= kClients; ++i)
            AddAccount(year, "4110", QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), 0, "");
        kvb::ForgetMainDb();
        year.Close();

        sqlite3* raw = kvbbench::OpenRaw(file);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(raw,
                           "INSERT INTO ECR (AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, CODELF, NUMLF, LIBELLE, MT, "
                           "REFSAISIE, CENTRALISE) VALUES (0, ?, ?, 12, '2026-03-10', '', '', 0, 'LIGNE', ?, '', 0)",
                           -1, &insert, nullptr);
        for (int i = 0; i < kYearLines; ++i) {
            sqlite3_bind_int(insert, 1, i / 2 + 1);
            sqlite3_bind_int(insert, 2, i % 2 == 0 ? firstClient + (i / 2) % kClients : bank);
            sqlite3_bind_double(insert, 3, i % 2 == 0 ? 10.0 : -10.0);
            // A year left empty would measure nothing.
            if (sqlite3_step(insert) != SQLITE_DONE)
                qFatal("%s", sqlite3_errmsg(raw));
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return file;
    }();
    return path;
}

db::Database OpenYear()
{
    db::Database year = db::Database::Open(YearPath());
    kvb::InstallMainDb(year);
    return year;
}

// Types the 55 lines: entries of five lines on the bank journal, four clients credited and the
// fees debited, each cell typed and validated by Enter.
void TypeEntry(kvb::EntryGrid& grid)
{
    for (int line = 0; line < kEntryLines; ++line) {
        const bool opens = line % 5 == 0;
        grid.TypeEnter(opens ? QStringLiteral("12") : QStringLiteral("*"));
        grid.TypeEnter(opens ? QStringLiteral("70610000") : QStringLiteral("4110-%1").arg(line * 7 % kClients + 1));
        grid.TypeEnter(opens ? QStringLiteral("-40") : QStringLiteral("10"));
        if (grid.FocusCell() == kvb::EntryCell::Piece)
            grid.TypeEnter(QString());
        grid.TypeEnter(QStringLiteral("LIGNE %1").arg(line));
    }
}

void BM_Entry_Type55Lines(benchmark::State& state)
{
    db::Database year = OpenYear();
    // The year's bank journal is in debit: its warnings are closed as they come.
    kvbbench::ClosedDialogs closed;
    const platform::ui::ScopedDialogService dialogs(closed);
    for (auto _ : state) {
        kvb::EntryGrid grid(false, false);
        grid.Hooks().showIncorrect = [](const QString&) {};
        grid.Reset();
        TypeEntry(grid);
        if (grid.LineCount() != kEntryLines + 1)
            state.SkipWithError("the entry was not typed to its end");
        grid.MaintainTotEcr(kEntryLines - 1);
    }
    kvb::ForgetMainDb();
    year.Close();
}

// What a line reads, done the plainest way: the journal by its code, the account by its number,
// the account's held and advance sums and the journal's.
void BM_Entry_RawLookups(benchmark::State& state)
{
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(YearPath()).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* journal = nullptr;
    sqlite3_stmt* account = nullptr;
    sqlite3_stmt* held = nullptr;
    sqlite3_stmt* journalSum = nullptr;
    sqlite3_prepare_v2(raw, "SELECT NUM, NCPT FROM CPT WHERE JL=?", -1, &journal, nullptr);
    sqlite3_prepare_v2(raw, "SELECT NUM, CREDIT, DEBIT FROM CPT WHERE CLASSE=? AND NCPT=?", -1, &account, nullptr);
    sqlite3_prepare_v2(raw, "SELECT SUM(MT) FROM ECR WHERE NUMCPT=? AND NOECR>800000", -1, &held, nullptr);
    sqlite3_prepare_v2(raw, "SELECT SUM(MT) FROM ECR WHERE NUMJRL=? AND AVANCE=2", -1, &journalSum, nullptr);
    for (auto _ : state) {
        for (int line = 0; line < kEntryLines; ++line) {
            sqlite3_bind_text(journal, 1, "12", -1, SQLITE_STATIC);
            sqlite3_step(journal);
            sqlite3_reset(journal);
            const QByteArray number = QStringLiteral("%1").arg(line * 7 % kClients + 1, 6, 10, QLatin1Char('0')).toLatin1();
            sqlite3_bind_text(account, 1, "4110", -1, SQLITE_STATIC);
            sqlite3_bind_text(account, 2, number.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(account);
            const int num = sqlite3_column_int(account, 0);
            sqlite3_reset(account);
            sqlite3_bind_int(held, 1, num);
            sqlite3_step(held);
            sqlite3_reset(held);
            sqlite3_bind_int(journalSum, 1, 12);
            sqlite3_step(journalSum);
            sqlite3_reset(journalSum);
        }
    }
    for (sqlite3_stmt* statement : {journal, account, held, journalSum})
        sqlite3_finalize(statement);
    sqlite3_close(raw);
}

void BM_Entry_OpenWindow(benchmark::State& state)
{
    db::Database year = OpenYear();
    kvb::SetDraftFolder(kvbbench::BenchFolder().filePath("TempKVB/"));
    for (auto _ : state) {
        kvb::FSaisie window(false, false);
        window.Load();
        window.command(QStringLiteral("LOADTMP"));
        window.Show();
        QApplication::processEvents();
        window.Hide();
    }
    kvb::ForgetMainDb();
    year.Close();
}

BENCHMARK(BM_Entry_Type55Lines)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Entry_RawLookups)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Entry_OpenWindow)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void PrintRatio(const kvbbench::MedianReporter& reporter)
{
    const double typed = reporter.Time("BM_Entry_Type55Lines");
    const double open = reporter.Time("BM_Entry_OpenWindow");
    if (typed <= 0)
        return;
    const int cells = kEntryLines * 5;
    kvbbench::PrintRatioTable(reporter, {{"55 lines typed, 500,000 in year", "BM_Entry_Type55Lines", "BM_Entry_RawLookups"}},
                              "grid");
    std::printf("%-28s %12.2f\n", "per cell (ms)", typed / cells);
    std::printf("%-28s %12.1f\n", "window opened (ms)", open);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    // The entry window marks the workstation as in entry under the shared lock file.
    kvb::InstallProgramServices();
    kvb::SetOccLockFilePath(kvbbench::BenchFolder().filePath("KVB.OCC"));
    kvb::OpenOccLockFile();
    return kvbbench::RunBenchmarks(argc, argv, kvbbench::MedianReporter::Clock::Wall, PrintRatio);
}
