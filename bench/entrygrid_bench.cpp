// The entry grid on a year of 500,000 posted lines: typing and validating a 55-line entry cell by
// cell through the model (every check, balance and total it runs), and opening the entry window;
// beside raw SQLite reading with prepared statements what the typing must read: the lookups of each
// line and, at each cell, the panel the window shows again (the journal's and the account's rows,
// balances, oppositions and tasks).
#include "bench/benchaccounts.h"
#include "bench/closeddialogs.h"
#include "bench/entryservices.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "entry/draft/draftfile.h"
#include "entry/grid/entrygrid.h"
#include "entry/ui/grid/fsaisie.h"
#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"
#include "schema/catalogue/newdatabase.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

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
        sqlite3_stmt* insert = kvbbench::PrepareRaw(
            raw, "INSERT INTO ECR (AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, CODELF, NUMLF, LIBELLE, MT, "
                 "REFSAISIE, CENTRALISE) VALUES (0, ?, ?, 12, '2026-03-10', '', '', 0, 'LIGNE', ?, '', 0)");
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

// What the typing must read, done the plainest way with prepared statements. Each line: its journal
// by code, its account by number, the last entry numbers (advance and posted) the new line takes.
// Each cell the focus reaches (five a line): the panel under the grid, shown again at every cell as
// the window does, read once a cell: the journal's row and its held and advance sums, the account's
// row, oppositions and tasks, and its advance and held sums.
void BM_Entry_RawCellReads(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    std::vector<sqlite3_stmt*> statements;
    const auto prepare = [&](const char* sql) {
        sqlite3_stmt* statement = kvbbench::PrepareRaw(raw, sql);
        if (!statement)
            qFatal("%s: %s", sql, sqlite3_errmsg(raw));
        statements.push_back(statement);
        return statement;
    };
    sqlite3_stmt* journalByCode = prepare("SELECT NUM, NCPT FROM CPT WHERE JL=?");
    sqlite3_stmt* clientByNumber = prepare("SELECT NUM FROM CPT WHERE CLASSE=? AND NCPT=?");
    sqlite3_stmt* generalByNumber = prepare("SELECT NUM FROM CPT WHERE NCPT=? AND (CLASSE IS NULL OR CLASSE='') ORDER BY TYPE");
    sqlite3_stmt* lastAdvance = prepare("SELECT NOECR FROM ECR WHERE AVANCE=2 ORDER BY NOECR DESC LIMIT 1");
    sqlite3_stmt* lastPosted =
        prepare("SELECT NOECR FROM ECR WHERE AVANCE IS NULL OR AVANCE<>2 AND AVANCE<>9 ORDER BY NOECR DESC LIMIT 1");
    sqlite3_stmt* journalRow = prepare("SELECT JL, LIB, NCPT, CREDIT, DEBIT FROM CPT WHERE NUM=?");
    sqlite3_stmt* journalHeld = prepare("SELECT SUM(MT) FROM ECR WHERE NUMJRL=? AND AVANCE=2");
    sqlite3_stmt* journalAdvance = prepare("SELECT SUM(MT) FROM ECR WHERE AVANCE=9 AND NUMJRL=?");
    sqlite3_stmt* accountRow =
        prepare("SELECT CLASSE, NCPT, LIB, AFF, REF, CLOSUP, CLOHIST, OPP, CREDIT, DEBIT, JL, RELANCE FROM CPT WHERE NUM=?");
    sqlite3_stmt* oppositions = prepare("SELECT * FROM OPPO WHERE NUMCPT=?");
    sqlite3_stmt* tasks = prepare("SELECT DTALERTE, DTECH FROM TACHES WHERE NUMLIEN=? AND (CLO=0 OR CLO IS NULL)");
    sqlite3_stmt* accountAdvance = prepare("SELECT SUM(MT) FROM ECR WHERE AVANCE=9 AND NOT NOECR>800000 AND NUMCPT=?");
    sqlite3_stmt* accountHeld = prepare("SELECT SUM(MT) FROM ECR WHERE NUMCPT=? AND NOECR>800000");
    const auto readInt = [](sqlite3_stmt* statement, int value) {
        sqlite3_bind_int(statement, 1, value);
        return kvbbench::ReadRaw(statement);
    };
    const auto firstInt = [](sqlite3_stmt* statement) {
        const int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
        sqlite3_reset(statement);
        return value;
    };
    for (auto _ : state) {
        double read = 0;
        for (int line = 0; line < kEntryLines; ++line) {
            sqlite3_bind_text(journalByCode, 1, "12", -1, SQLITE_STATIC);
            const int journal = firstInt(journalByCode);
            int account = 0;
            if (line % 5 == 0) {
                sqlite3_bind_text(generalByNumber, 1, "70610000", -1, SQLITE_STATIC);
                account = firstInt(generalByNumber);
            } else {
                const QByteArray number =
                    QStringLiteral("%1").arg(line * 7 % kClients + 1, 6, 10, QLatin1Char('0')).toLatin1();
                sqlite3_bind_text(clientByNumber, 1, "4110", -1, SQLITE_STATIC);
                sqlite3_bind_text(clientByNumber, 2, number.constData(), -1, SQLITE_TRANSIENT);
                account = firstInt(clientByNumber);
            }
            read += kvbbench::ReadRaw(lastAdvance) + kvbbench::ReadRaw(lastPosted);
            for (int cell = 0; cell < 5; ++cell) {
                read += readInt(journalRow, journal) + readInt(journalHeld, 12) + readInt(journalAdvance, 12);
                read += readInt(accountRow, account) + readInt(oppositions, account) + readInt(tasks, account);
                read += readInt(accountAdvance, account) + readInt(accountHeld, account);
            }
        }
        benchmark::DoNotOptimize(read);
    }
    for (sqlite3_stmt* statement : statements)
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
BENCHMARK(BM_Entry_RawCellReads)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Entry_OpenWindow)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void PrintRatio(const kvbbench::MedianReporter& reporter)
{
    const double typed = reporter.Time("BM_Entry_Type55Lines");
    const double open = reporter.Time("BM_Entry_OpenWindow");
    if (typed <= 0)
        return;
    const int cells = kEntryLines * 5;
    kvbbench::PrintRatioTable(reporter, {{"55 lines typed, 500,000 in year", "BM_Entry_Type55Lines", "BM_Entry_RawCellReads"}},
                              "grid");
    std::printf("%-28s %12.2f\n", "per cell (ms)", typed / cells);
    std::printf("%-28s %12.1f\n", "window opened (ms)", open);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kvbbench::InstallEntryServices();
    return kvbbench::RunBenchmarks(argc, argv, kvbbench::MedianReporter::Clock::Cpu, PrintRatio);
}
