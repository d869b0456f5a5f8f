// Posting 10,000 entries of 10 lines (a client account and nine fee accounts each, in a sales
// journal) through SaveEcr in one grid, with its totals and its centralisation, beside raw SQLite
// inserting the same 100,000 rows in one transaction on a copy of the same year.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "entry/posting/saveecr.h"
#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"
#include "schema/catalogue/newdatabase.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

namespace db = platform::db;

namespace {

// 10,000 entries of 10 lines make the 100,000 rows of both sides. Nine lines of each entry go to
// fee accounts picked by line number, so more lines an entry would need more fee accounts in the
// template.
constexpr int kEntries = 10000;
constexpr int kLinesPerEntry = 10;

// Account numbers as the template year gave them; they hold in each copy too, since the file is
// copied whole.
struct Books {
    int journal = 0;
    std::vector<int> clients;
    std::vector<int> fees;
};

using kvbbench::AddAccount;

// The year with its accounts, made once and copied for each run.
const QString& TemplatePath(Books& books)
{
    static Books made;
    static const QString path = [] {
        const QString file = kvbbench::BenchFolder().filePath("TEMPLATE.MDB");
        db::Database year = kvb::CreateAccountingYearDb(file);
        kvb::InstallMainDb(year);
        // The same day as the '2026-03-16' the raw insert writes.
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("16/03/2026"));
        made.journal = AddAccount(year, "", "70000000", 2, "70");
        AddAccount(year, "", "41100000", 1, "");
        for (int i = 1; i <= 200; ++i)
            made.clients.push_back(AddAccount(year, "4110", QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), 0, ""));
        for (int i = 1; i <= 9; ++i)
            made.fees.push_back(AddAccount(year, "", QStringLiteral("7061%1000").arg(i), 0, ""));
        // Forgotten and closed before the path is handed out, so copies are taken from a closed
        // file.
        kvb::ForgetMainDb();
        year.Close();
        return file;
    }();
    // The accounts are copied out on each call, though the year is made on the first only.
    books = made;
    return path;
}

QString FreshCopy(Books& books, const char* name)
{
    const QString copy = kvbbench::BenchFolder().filePath(name);
    // QFile::copy does not overwrite, so the file left by an earlier run has to go first.
    QFile::remove(copy);
    QFile::copy(TemplatePath(books), copy);
    return copy;
}

double Amount(int entry, int line)
{
    return ((entry * 7 + line) % 500 + 1) * 0.5;
}

// Each entry balances: the fee lines are negative and the client line carries their sum. Entry 1
// has fees from -4.50 to -8.50 and a client line of 58.50.
kvb::PostingGrid Grid(const Books& books)
{
    kvb::PostingGrid grid;
    for (int e = 1; e <= kEntries; ++e) {
        double total = 0;
        for (int l = 1; l < kLinesPerEntry; ++l) {
            kvb::PostingLine line;
            line.noEcr = e;
            line.colJl = "70";
            line.numJl = books.journal;
            line.sCptJl = "700000";
            line.numCpt = books.fees[size_t(l - 1)];
            line.colCpt = QStringLiteral("7061%1000").arg(l);
            line.colMt = QString::number(-Amount(e, l), 'f', 2);
            line.colLib = QStringLiteral("HONORAIRES %1").arg(e);
            total += Amount(e, l);
            grid.lines.push_back(line);
        }
        // Starts as a copy of the last fee line to keep the entry number, journal and label; only
        // account and amount change. The remainder of e by 200 picks the client and also names
        // him: entry 200 takes clients[0], numbered 000001.
        kvb::PostingLine client = grid.lines.back();
        client.numCpt = books.clients[size_t(e) % books.clients.size()];
        client.colCpt = QStringLiteral("4110-%1").arg(e % 200 + 1, 6, 10, QLatin1Char('0'));
        client.colMt = QString::number(total, 'f', 2);
        grid.lines.push_back(client);
    }
    return grid;
}

void BM_Posting_SaveEcr(benchmark::State& state)
{
    Books books;
    for (auto _ : state) {
        state.PauseTiming();
        db::Database year = db::Database::Open(FreshCopy(books, "SAVEECR.MDB"));
        kvb::InstallMainDb(year);
        // Built after FreshCopy, which fills in the accounts the grid needs, and made anew for
        // each run with the clock stopped.
        kvb::PostingGrid grid = Grid(books);
        state.ResumeTiming();
        kvb::SaveEcr(grid);
        state.PauseTiming();
        kvb::ForgetMainDb();
        year.Close();
        // The clock has to be running again when the loop comes round, as the library stops it
        // itself at the end.
        state.ResumeTiming();
    }
}

void BM_Posting_Raw(benchmark::State& state)
{
    Books books;
    for (auto _ : state) {
        state.PauseTiming();
        const QString file = FreshCopy(books, "RAW.MDB");
        const kvb::PostingGrid grid = Grid(books);
        state.ResumeTiming();
        // The same rows as the layer stores them: the counter, the date as its storage text.
        sqlite3* raw = kvbbench::OpenRaw(file);
        // The layer's cache while it writes a transaction.
        sqlite3_exec(raw, "PRAGMA cache_size=-262144", nullptr, nullptr, nullptr);
        // Without one transaction round them, SQLite would commit each of the 100,000 inserts
        // separately. Opening, committing and closing are all timed on this side.
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = kvbbench::PrepareRaw(
            raw, "INSERT INTO ECR (NUM, AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, CODELF, NUMLF, LIBELLE, "
                 "MT, REFSAISIE, CENTRALISE) VALUES (?, 0, ?, ?, 70, '2026-03-16', NULL, NULL, 0, ?, ?, NULL, 0)");
        int num = 0;
        for (const kvb::PostingLine& line : grid.lines) {
            const QByteArray label = line.colLib.toUtf8();
            sqlite3_bind_int(insert, 1, ++num);
            sqlite3_bind_int(insert, 2, line.noEcr);
            sqlite3_bind_int(insert, 3, line.numCpt);
            sqlite3_bind_text(insert, 4, label.constData(), int(label.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 5, line.colMt.toDouble());
            // A text returned means the row was refused. The break leaves only the loop over the
            // lines, so the statement is still finalised and the connection closed.
            if (const char* refused = kvbbench::StepRaw(raw, insert)) {
                state.SkipWithError(refused);
                break;
            }
        }
        sqlite3_finalize(insert);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
}

BENCHMARK(BM_Posting_SaveEcr)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Posting_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Set before the benchmarks run, as it applies to the whole program.
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    return kvbbench::RunComparisons(argc, argv, {{"10000 x 10", "BM_Posting_SaveEcr", "BM_Posting_Raw"}}, kvbbench::MedianReporter::Clock::Wall, "SaveEcr");
}
