// The fee note search by client name (the search dialog's "FIND": the query, every row read for the
// total, then the first one the grid draws) on a year of 20,000 fee notes over 2,000 clients, beside raw SQLite reading the same
// rows and columns (the grid's query is "SELECT *") on the same file.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "fees/notesearch/feenotesearch.h"

#include <QApplication>
#include <QDate>
#include <benchmark/benchmark.h>

namespace db = platform::db;

namespace {

constexpr int kNotes = 20000;
constexpr int kClients = 2000;

const QString& YearPath()
{
    static const QString path = kvbbench::MakeBenchYear(QStringLiteral("31/12/2024"), [](db::Database& year) {
        const std::vector<int> clients = kvbbench::AddClientAccounts(year, kClients, [](int i) {
            return QStringLiteral("%1 %2").arg(i % 20 == 0 ? "DUPONT" : "MARTIN").arg(i);
        });
        db::Recordset taxe = year.OpenRecordset("TAXE", db::dbOpenTable);
        for (int i = 0; i < kNotes; ++i) {
            taxe.AddNew();
            taxe.SetValue("NUMKVB", clients[size_t(i) % clients.size()]);
            taxe.SetValue("NTAXE", QStringLiteral("24/%1").arg(i + 1, 5, 10, QLatin1Char('0')));
            taxe.SetValue("DATE", QDate(2024, 1, 1).addDays(i % 360));
            taxe.SetValue("OBJET", QStringLiteral("Vente"));
            taxe.SetValue("TOTAL", 100.0 + i % 50);
            taxe.Update();
        }
    });
    return path;
}

void BM_NameSearch_Layer(benchmark::State& state)
{
    db::Database year = db::Database::Open(YearPath());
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
    static sqlite3* raw = kvbbench::OpenRaw(YearPath());
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(raw,
                           "SELECT * FROM CPT,TAXE WHERE NUMKVB=CPT.NUM AND CLASSE<>'' AND LIB LIKE 'DUPONT%' "
                           "ORDER BY LIB,NTAXE",
                           -1, &statement, nullptr);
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
