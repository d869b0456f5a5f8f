// The franc-to-euro conversion of a year of 1,000,000 entry lines over 20,000 accounts with 5,000
// fee notes (bench_euroconversion_bench --lines=N for another size): the closing and reopening
// entries of every account, the fee notes and their lines, in one transaction, beside raw SQLite
// doing the same updates and inserts. Each repetition works on a fresh copy of the year.
#include "bench/benchlinesyear.h"
#include "bench/benchrunner.h"
#include "bench/linesargument.h"
#include "bench/rawsqlite.h"
#include "closing/euro/accountconversion.h"
#include "closing/euro/feedataconversion.h"
#include "core/files/progress/scopedprogress.h"
#include "core/settings/amountsettings.h"
#include "platform/db/statements/transaction.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Times a whole currency conversion, once through the two conversion functions and once as a fixed
// list of SQL statements. YearPath() builds the source year a single time, and FreshCopy() gives
// each iteration an unconverted file to change. Opening, copying and closing happen with the timer
// paused, so the measured part is the conversion and its commit. The line count is a variable
// because main may replace it, which must happen before YearPath() is first called.
int euroLines = 1000000;
constexpr int kAccounts = 20000;
constexpr int kNotes = 5000;

const QString& YearPath()
{
    static const QString path = [] {
        const kvbbench::LinesYear year = kvbbench::MakeTotalledLinesYear(euroLines, 100, kAccounts);
        sqlite3* raw = kvbbench::OpenRaw(year.path);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* note = kvbbench::PrepareRaw(raw, "INSERT INTO TAXE (NUM, DATE, TERMINE, CANEVAS, PROVISION, TOTAL) "
                                                       "VALUES (?, '2024-06-01', 1, 'ACTE', 100, 300)");
        sqlite3_stmt* line = kvbbench::PrepareRaw(
            raw, "INSERT INTO LIGNES_TAXE (NUMJTX, CPT, MT, QTBASE, PRIX, SERIE, UNIQUE_ID, NUMFAC, MIN) "
                 "VALUES (?, ?, 100, '', '', '', ?, '', '')");
        for (int n = 1; n <= kNotes; ++n) {
            sqlite3_bind_int(note, 1, n);
            kvbbench::StepRaw(raw, note);
            sqlite3_reset(note);
            // Three lines of 100 make up the note's TOTAL of 300, so changing one means changing
            // the other. UNIQUE_ID runs from 1 to 3 within each note and repeats from note to
            // note.
            for (int k = 1; k <= 3; ++k) {
                sqlite3_bind_int(line, 1, n);
                sqlite3_bind_text(line, 2, k == 1 ? "44210000" : "70610000", -1, SQLITE_STATIC);
                sqlite3_bind_int(line, 3, k);
                kvbbench::StepRaw(raw, line);
                sqlite3_reset(line);
            }
        }
        sqlite3_finalize(note);
        sqlite3_finalize(line);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        // Closed before the path is returned, so FreshCopy() copies a file with no connection open
        // on it.
        sqlite3_close(raw);
        return year.path;
    }();
    return path;
}

QString FreshCopy()
{
    const QString copy = YearPath() + QStringLiteral(".work");
    // QFile::copy does not overwrite, so without this removal the next run would convert an
    // already converted year. Both cases use the same copy name, and each closes its connection
    // before another copy is made.
    QFile::remove(copy);
    QFile::copy(YearPath(), copy);
    return copy;
}

void BM_Euro_Layer(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        platform::db::Database year = platform::db::Database::Open(FreshCopy());
        // The conversions are given no database, so they depend on this installation; ForgetMainDb
        // undoes it before the copy is closed.
        kvb::InstallMainDb(year);
        state.ResumeTiming();
        platform::db::RunInTransaction([] {
            kvb::ScopedProgress unseen{QString()};
            kvb::ConvertAccountsToEuro(unseen, 600000, QStringLiteral("01/01/2025"));
            kvb::ConvertFeeDataToEuro(unseen, QStringLiteral("01/01/2025"));
        });
        state.PauseTiming();
        kvb::ForgetMainDb();
        year.Close();
        state.ResumeTiming();
    }
}

void BM_Euro_Raw(benchmark::State& state)
{
    // The order matters. DEV=1 marks the existing lines before the new ones arrive with 2 and 3,
    // and both inserts read the balances before CPT changes. With DEBIT 1655.96 and CREDIT 1000,
    // the closing line is 655.96 and the reopening line -100.00. The update then gives DEBIT
    // 1755.96 and CREDIT 1655.96, leaving 100.00; SQLite computes both columns from the old
    // values.
    const char* work[] = {
        "UPDATE ECR SET DEV=1",
        // The closing and the reopening lines of every account with a balance.
        "INSERT INTO ECR (NOECR, AVANCE, NUMJRL, NUMCPT, DATE, PIECE, CODELF, NUMLF, LIBELLE, MT, DEV, CENTRALISE) "
        "SELECT 600001, 0, 81, NUM, '2025-01-01', '', '', 0, 'SOLDE', ROUND(DEBIT-CREDIT, 2), 2, 0 FROM CPT "
        "WHERE TYPE<>1 AND ABS(DEBIT-CREDIT)>=0.01",
        "INSERT INTO ECR (NOECR, AVANCE, NUMJRL, NUMCPT, DATE, PIECE, CODELF, NUMLF, LIBELLE, MT, DEV, CENTRALISE) "
        "SELECT 600002, 0, 82, NUM, '2025-01-01', '', '', 0, 'REPRISE', ROUND((CREDIT-DEBIT)/6.55957, 2), 3, 0 FROM CPT "
        "WHERE TYPE<>1 AND ABS(DEBIT-CREDIT)>=0.01",
        "UPDATE CPT SET DEBIT=ROUND(DEBIT+MAX(CREDIT-DEBIT,0)+MAX(DEBIT-CREDIT,0)/6.55957, 2), "
        "CREDIT=ROUND(CREDIT+MAX(DEBIT-CREDIT,0)+MAX(CREDIT-DEBIT,0)/6.55957, 2) WHERE TYPE<>1",
        "UPDATE LIGNES_TAXE SET MT=ROUND(MT/6.55957, 2)",
        "UPDATE TAXE SET TOTAL=ROUND(TOTAL/6.55957, 2), PROVISION=ROUND(PROVISION/6.55957, 2)",
    };
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* raw = kvbbench::OpenRaw(FreshCopy());
        state.ResumeTiming();
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        for (const char* sql : work)
            if (sqlite3_exec(raw, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
                state.SkipWithError(sqlite3_errmsg(raw));
        // The commit stays inside the timed part, as it does for the layer, whose transaction ends
        // before its timer is paused.
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_close(raw);
        state.ResumeTiming();
    }
}

// The raw case first: the year is made by the first case that needs it.
BENCHMARK(BM_Euro_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
// Iterations(1) fixes one conversion per repetition instead of letting the library choose a count.
BENCHMARK(BM_Euro_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    kvbbench::TakeLinesArgument(argc, argv, euroLines, 1000);
    // Qt chooses its platform when the application object is constructed, so this has to be set
    // first; no display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kvb::InstallProgramServices();
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    return kvbbench::RunComparisons(argc, argv, {{"euro conversion of a year", "BM_Euro_Layer", "BM_Euro_Raw"}});
}
