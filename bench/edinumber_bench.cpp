// The last EDI request number, which the main window's one-second timer asks for: 200,000
// archived transfer rows and 2,000 pending ones; beside raw SQLite reading the same two maxima on
// the same file.
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/edi/transfers/edirequestnumber.h"
#include "core/records/year/maindb.h"
#include "platform/db/files/database.h"
#include "schema/catalogue/newdatabase.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Builds one temporary year file on first use and times two ways of finding the highest NOEDI
// across VRTVALID and VIREMENTS. TransfersPath() hands the same file to both cases and is called
// ahead of their timing loops, so filling the tables is not measured. The main function pairs the
// two cases by their registered names.
constexpr int kArchived = 200000;
constexpr int kPending = 2000;

const QString& TransfersPath()
{
    // Declared before path, since the lambda needs the folder, and static so the file lasts until
    // the program exits.
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString made = folder.filePath("YEAR.MDB");
        kvb::CreateAccountingYearDb(made).Close();
        sqlite3* raw = kvbbench::OpenRaw(made);
        // One transaction spans both fills; otherwise SQLite would commit each of the 202,000
        // inserts separately.
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* archived = kvbbench::PrepareRaw(raw, "INSERT INTO VRTVALID (NOEDI, PIECE, INDICE, MT) VALUES (?, ?, 1, 10)");
        for (int i = 1; i <= kArchived; ++i) {
            sqlite3_bind_int(archived, 1, i);
            sqlite3_bind_text(archived, 2, i % 5 == 0 ? "M000001" : "E000001", -1, SQLITE_STATIC);
            kvbbench::StepRaw(raw, archived);
        }
        sqlite3_stmt* pending = kvbbench::PrepareRaw(raw, "INSERT INTO VIREMENTS (NOEDI, PIECE, INDICE, MT) VALUES (?, ?, 1, 10)");
        for (int i = 1; i <= kPending; ++i) {
            // Pending numbers continue after the archived ones, from 200001 to 202000. The last
            // has i = 2000, and 2000 % 3 is 2, so its PIECE starts with E and it passes the raw
            // filter: the expected answer is 202000.
            sqlite3_bind_int(pending, 1, kArchived + i);
            sqlite3_bind_text(pending, 2, i % 3 == 0 ? "V000001" : "E000001", -1, SQLITE_STATIC);
            kvbbench::StepRaw(raw, pending);
        }
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_finalize(archived);
        sqlite3_finalize(pending);
        sqlite3_close(raw);
        return made;
    }();
    return path;
}

void BM_LastNoEdi_Layer(benchmark::State& state)
{
    platform::db::Database year = platform::db::Database::Open(TransfersPath());
    // GetLastNoEdi takes no database argument, so the year must be installed before the loop; it
    // is forgotten again before being closed.
    kvb::InstallMainDb(year);
    for (auto _ : state)
        benchmark::DoNotOptimize(kvb::GetLastNoEdi(false));
    kvb::ForgetMainDb();
    year.Close();
}

void BM_LastNoEdi_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(TransfersPath());
    sqlite3_stmt* archived = kvbbench::PrepareRaw(raw, "SELECT MAX(NOEDI) FROM VRTVALID");
    sqlite3_stmt* pending = kvbbench::PrepareRaw(raw, "SELECT MAX(NOEDI) FROM VIREMENTS WHERE PIECE LIKE 'E%' OR PIECE LIKE 'M%'");
    for (auto _ : state) {
        int last = 0;
        for (sqlite3_stmt* statement : {archived, pending}) {
            // MAX yields one row even on an empty table; its NULL reads as 0 and leaves last
            // unchanged. The reset lets the next iteration run the statement again.
            if (sqlite3_step(statement) == SQLITE_ROW)
                last = std::max(last, sqlite3_column_int(statement, 0));
            sqlite3_reset(statement);
        }
        benchmark::DoNotOptimize(last);
    }
    sqlite3_finalize(archived);
    sqlite3_finalize(pending);
    sqlite3_close(raw);
}

BENCHMARK(BM_LastNoEdi_Layer)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_LastNoEdi_Raw)->Unit(benchmark::kMicrosecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv, {{"last EDI number, 200,000 archived rows", "BM_LastNoEdi_Layer", "BM_LastNoEdi_Raw"}});
}
