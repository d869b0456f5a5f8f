// The fee note search by client name (the search dialog's "FIND": the query, every row read for the
// total, then the first one the grid draws) on the fee benches' year of 20,000 notes, beside raw SQLite reading the same
// rows and columns (the grid's query is "SELECT *") on the same file.
#include "bench/benchrunner.h"
#include "bench/feenotesyear.h"
#include "bench/rawsqlite.h"
#include "fees/notesearch/feenotesearch.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace db = platform::db;

namespace {

void BM_NameSearch_Layer(benchmark::State& state)
{
    db::Database year = db::Database::Open(kvbbench::FeeNotesBenchYear().path);
    kvb::InstallMainDb(year);
    const kvb::FeeNoteSearchQuery query = kvb::FeeNoteSearchFor(QStringLiteral("DUPONT"), 0);
    for (auto _ : state) {
        const kvb::FeeNoteSearchResult result = kvb::RunFeeNoteSearch(query);
        benchmark::DoNotOptimize(result.rows.Value(u"NTAXE")); // the first row the grid draws
    }
    kvb::ForgetMainDb();
    year.Close();
}

void BM_NameSearch_Raw(benchmark::State& state)
{
    static sqlite3* raw = kvbbench::OpenRaw(kvbbench::FeeNotesBenchYear().path);
    for (auto _ : state) {
        sqlite3_stmt* statement = kvbbench::PrepareRaw(
            raw, "SELECT * FROM CPT,TAXE WHERE NUMKVB=CPT.NUM AND CLASSE<>'' AND LIB LIKE 'DUPONT%' "
                 "ORDER BY LIB,NTAXE");
        // Every column of the rows, as the grid's query reads them.
        const int columns = sqlite3_column_count(statement);
        double total = 0;
        while (sqlite3_step(statement) == SQLITE_ROW)
            for (int c = 0; c < columns; ++c)
                total += sqlite3_column_bytes(statement, c) + (sqlite3_column_type(statement, c) == SQLITE_FLOAT
                                                                   ? sqlite3_column_double(statement, c)
                                                                   : 0);
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(total);
    }
}

BENCHMARK(BM_NameSearch_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_NameSearch_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv, {{"NameSearch", "BM_NameSearch_Layer", "BM_NameSearch_Raw"}});
}
