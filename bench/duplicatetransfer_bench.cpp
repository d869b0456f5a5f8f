// The duplicate-transfer warning on a year of 1,000,000 entry lines, for a client of 10,000 lines
// whose transfer matches nothing (every search runs); beside raw SQLite running the same start-date
// walk and the same six searches on the same file. The year is made as a new database, so with the
// account-and-date indexes the searches use: before them, both sides took about 0.8 s a call.
#include "bench/benchlinesyear.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/bank/transfers/duplicatetransfer.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/files/database.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kYearLines = 1000000;
constexpr int kAccountLines = 10000;
constexpr int kClients = 500;
constexpr double kAmount = 1234.56;
// Filled by the first call of YearPath, so it must not be read before that call.
int gShown = 0;

const QString& YearPath()
{
    // Making the year also sets gShown, the account both searches ask about, so file and account
    // come from the same build.
    static const QString path = [] {
        const kvbbench::LinesYear year = kvbbench::MakeLinesYear(kYearLines, kAccountLines, kClients, false);
        gShown = year.shown;
        return year.path;
    }();
    return path;
}

void BM_Duplicate_Layer(benchmark::State& state)
{
    platform::db::Database year = platform::db::Database::Open(YearPath());
    kvb::InstallMainDb(year);
    for (auto _ : state)
        benchmark::DoNotOptimize(kvb::FindVrtDoublon(kAmount, gShown, "30002", "00064", "00000012345", "67", false, 7));
    kvb::ForgetMainDb();
    year.Close();
}

void BM_Duplicate_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    sqlite3_stmt* last = kvbbench::PrepareRaw(raw, "SELECT [DATE] FROM ECR ORDER BY NUM DESC LIMIT 1");
    // Finds the date of the latest entry made on another day than the last one, passing over
    // entries with AVANCE set and those whose NOECR is null or not above 0.
    sqlite3_stmt* before = kvbbench::PrepareRaw(raw, "SELECT [DATE] FROM ECR WHERE (NOT (AVANCE<>0) OR AVANCE IS NULL) AND NOT (NOECR<=0) "
                                                     "AND [DATE]<>? ORDER BY NUM DESC LIMIT 1");
    // The numbered parameters let one set of binds serve all six: ?1 account, ?2 start date, ?3
    // and ?4 the negative amount range, ?5 and ?6 the positive one. For a search that stops at ?2,
    // SQLite answers the later binds with a range error and keeps the first two.
    const char* searches[] = {
        "SELECT * FROM VIREMENTS WHERE NUMCPT=?1 AND DATECREA>=?2 AND CDBQ='30002' AND CDGUI='00064' AND "
        "COMPTE='00000012345' AND CLE='67' AND (ETAT IN (1,3,4,98) OR PREVALID=1) AND (NOEDI<>7 OR NOEDI IS NULL)",
        "SELECT * FROM VRTVALID WHERE NUMCPT=?1 AND [DATE]>=?2 AND CDBQ='30002' AND CDGUI='00064' AND "
        "COMPTE='00000012345' AND CLE='67' AND ETAT IN (1,3,4,98)",
        "SELECT * FROM ECR WHERE NUMCPT=?1 AND [DATE]>=?2 AND MT>?3 AND MT<?4 AND PIECE LIKE 'L%'",
        "SELECT * FROM ECR WHERE NUMCPT=?1 AND [DATE]>=?2 AND MT>?3 AND MT<?4 AND PIECE LIKE 'V%'",
        "SELECT * FROM VIREMENTS WHERE NUMCPT=?1 AND DATECREA>=?2 AND MT>?5 AND MT<?6 AND (ETAT IN (1,3,4,98) OR "
        "PREVALID=1) AND (NOEDI<>7 OR NOEDI IS NULL)",
        "SELECT * FROM VRTVALID WHERE NUMCPT=?1 AND [DATE]>=?2 AND MT>?5 AND MT<?6 AND ETAT IN (1,3,4,98)",
    };
    std::vector<sqlite3_stmt*> statements;
    for (const char* sql : searches) {
        sqlite3_stmt* statement = kvbbench::PrepareRaw(raw, sql);
        statements.push_back(statement);
    }
    for (auto _ : state) {
        std::string start;
        if (sqlite3_step(last) == SQLITE_ROW)
            start = reinterpret_cast<const char*>(sqlite3_column_text(last, 0));
        // The date is copied into start before this, as the reset invalidates SQLite's text
        // pointer.
        sqlite3_reset(last);
        // SQLite must take its own copy, since start may be overwritten below while this statement
        // is still active. If no other day is found, start keeps the date of the last entry.
        sqlite3_bind_text(before, 1, start.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(before) == SQLITE_ROW)
            start = reinterpret_cast<const char*>(sqlite3_column_text(before, 0));
        sqlite3_reset(before);
        int found = 0;
        for (sqlite3_stmt* statement : statements) {
            sqlite3_bind_int(statement, 1, gShown);
            sqlite3_bind_text(statement, 2, start.c_str(), -1, SQLITE_TRANSIENT);
            // Entries are searched with the sign reversed, transfers with it positive. Half a cent
            // either side absorbs rounding in doubles: -1234.565 to -1234.555 for ECR, 1234.555 to
            // 1234.565 for the other two tables.
            sqlite3_bind_double(statement, 3, -kAmount - 0.005);
            sqlite3_bind_double(statement, 4, -kAmount + 0.005);
            sqlite3_bind_double(statement, 5, kAmount - 0.005);
            sqlite3_bind_double(statement, 6, kAmount + 0.005);
            // One step is enough to know whether a row matches. The loop goes on after a match, so
            // all six searches are timed in any case.
            found += sqlite3_step(statement) == SQLITE_ROW;
            sqlite3_reset(statement);
        }
        benchmark::DoNotOptimize(found);
    }
    for (sqlite3_stmt* statement : statements)
        sqlite3_finalize(statement);
    sqlite3_finalize(last);
    sqlite3_finalize(before);
    sqlite3_close(raw);
}

BENCHMARK(BM_Duplicate_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Duplicate_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // The two names must be spelled as the functions registered above, since the comparison refers
    // to them by text.
    return kvbbench::RunComparisons(argc, argv, {{"duplicate check, year of 1,000,000 lines", "BM_Duplicate_Layer", "BM_Duplicate_Raw"}});
}
