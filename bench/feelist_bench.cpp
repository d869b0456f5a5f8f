// The fee list "Liste des taxes" on the fee benches' year of 20,000 notes: its query read whole under
// each sort and under two filters (the finished notes of a reference pattern, the notes missing
// their second-notary note), the capping statistics' scratch build over the 100,000 proportional
// lines, and the list print's per-note sums. Beside each, raw SQLite doing the same reads and
// writes on the same file.
#include "bench/benchrunner.h"
#include "bench/feenotesyear.h"
#include "bench/rawsqlite.h"
#include "fees/lists/cappingrows.h"
#include "fees/lists/feelistrows.h"
#include "fees/print/lists/feelistprint.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <map>

namespace db = platform::db;

namespace {

struct ListCase {
    const char* label;
    kvb::FeeListSelection selection;
    const char* raw;
};

const std::vector<ListCase>& ListCases()
{
    static const std::vector<ListCase> cases = {
        {"Numero", {}, "ORDER BY NTAXE DESC,TAXE.NUM"},
        {"Nom", {.sort = kvb::FeeListSort::Name}, "ORDER BY LIB,NTAXE,TAXE.NUM"},
        {"Reference", {.sort = kvb::FeeListSort::Reference}, "ORDER BY TAXE.REF,NTAXE,TAXE.NUM"},
        {"Date", {.sort = kvb::FeeListSort::Date}, "ORDER BY TAXE.DATE,NTAXE,TAXE.REF,TAXE.NUM"},
        {"Canevas", {.sort = kvb::FeeListSort::Template}, "ORDER BY TAXE.CANEVAS,TAXE.DATE,NTAXE,TAXE.REF,TAXE.NUM"},
        {"TermineesRef",
         {.state = kvb::FeeListState::Finished, .reference = QStringLiteral("R1*")},
         "AND TERMINE=1 AND TAXE.REF LIKE 'R1%' ORDER BY NTAXE DESC,TAXE.NUM"},
        {"Not2Manquant",
         {.secondNotary = kvb::FeeListAnnex::Missing},
         "AND INOT2=1 AND NOT EXISTS (SELECT 1 FROM TAXE T2,CPT C2 WHERE T2.NUMKVB=C2.NUM AND C2.CLASSE='4150' "
         "AND T2.TOTAL<>0 AND T2.NTAXE IN (TAXE.NTAXE||'P',TAXE.NTAXE||'Q',TAXE.NTAXE||'R',TAXE.NTAXE||'S',TAXE.NTAXE||'T')) "
         "ORDER BY NTAXE DESC,TAXE.NUM"},
    };
    return cases;
}

db::Database& Year()
{
    static db::Database year = [] {
        db::Database opened = db::Database::Open(kvbbench::FeeNotesBenchYear().path);
        kvb::InstallMainDb(opened);
        return opened;
    }();
    return year;
}

sqlite3* Raw()
{
    static sqlite3* raw = kvbbench::OpenRaw(kvbbench::FeeNotesBenchYear().path);
    return raw;
}

// Every column the list reads, summed so that nothing is skipped.
double ReadAll(sqlite3_stmt* statement)
{
    const int columns = sqlite3_column_count(statement);
    double total = 0;
    while (sqlite3_step(statement) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c)
            total += sqlite3_column_bytes(statement, c);
    return total;
}

void ListLayer(benchmark::State& state, const ListCase& c)
{
    Year();
    const kvb::FeeListQuery query = kvb::FeeListNotesQuery(c.selection, QStringLiteral("4150"));
    for (auto _ : state)
        benchmark::DoNotOptimize(kvb::LoadFeeList(query, false).size());
}

void ListRaw(benchmark::State& state, const ListCase& c)
{
    const std::string sql = std::string("SELECT TAXE.NUM, NTAXE, TERMINE, TAXE.DATE, CLASSE, NCPT, LIB, OBJET, TAXE.DESC, CANEVAS, "
                                        "TAXE.REF, TOTAL, INOT2, INOT2COUNT, IEMOLREM, IEMOLREMCOUNT FROM CPT,TAXE "
                                        "WHERE CPT.NUM=TAXE.NUMKVB ")
                            + c.raw;
    for (auto _ : state) {
        sqlite3_stmt* statement = kvbbench::PrepareRaw(Raw(), sql.c_str());
        benchmark::DoNotOptimize(ReadAll(statement));
        sqlite3_finalize(statement);
    }
}

void BM_Capping_Layer(benchmark::State& state)
{
    Year();
    for (auto _ : state)
        kvb::BuildCappingRows(1);
}

// The same build by hand: the lines and the grouped sums read, the shares computed, the rows written.
void BM_Capping_Raw(benchmark::State& state)
{
    sqlite3* raw = Raw();
    for (auto _ : state) {
        std::map<int, double> sums[2];
        const char* roots[] = {"70611%", "70612%"};
        for (int i = 0; i < 2; ++i) {
            sqlite3_stmt* sum = kvbbench::PrepareRaw(raw, "SELECT NUMJTX, SUM(MT) FROM LIGNES_TAXE WHERE CPT LIKE ? GROUP BY NUMJTX");
            sqlite3_bind_text(sum, 1, roots[i], -1, SQLITE_STATIC);
            while (sqlite3_step(sum) == SQLITE_ROW)
                sums[i][sqlite3_column_int(sum, 0)] = sqlite3_column_double(sum, 1);
            sqlite3_finalize(sum);
        }
        struct Line {
            int note;
            double base, amount;
            std::string stat;
        };
        std::vector<Line> lines;
        sqlite3_stmt* read = kvbbench::PrepareRaw(
            raw, "SELECT NUMJTX, QTBASE, MT, STAT FROM LIGNES_TAXE WHERE NUMFAC<>'' AND CPT LIKE '7062%' AND MT<>0 "
                 "ORDER BY NUMJTX, NUM");
        while (sqlite3_step(read) == SQLITE_ROW)
            lines.push_back({sqlite3_column_int(read, 0), sqlite3_column_double(read, 1), sqlite3_column_double(read, 2),
                             reinterpret_cast<const char*>(sqlite3_column_text(read, 3))});
        sqlite3_finalize(read);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(raw, "DELETE FROM SELTAXE WHERE USER=2", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = kvbbench::PrepareRaw(
            raw, "INSERT INTO SELTAXE (USER, NUMIN, ASSIETTE, PRORATA, SUM70611, SUM70612, MT7062, STAT) "
                 "VALUES (2, ?, ?, ?, ?, ?, ?, ?)");
        for (std::size_t first = 0; first < lines.size();) {
            std::size_t end = first;
            double sum = 0;
            while (end < lines.size() && lines[end].note == lines[first].note)
                sum += lines[end++].amount;
            for (std::size_t i = first; i < end; ++i) {
                if (lines[i].base <= 0)
                    continue;
                const double prorata = lines[i].amount / sum;
                sqlite3_bind_int(insert, 1, lines[i].note);
                sqlite3_bind_double(insert, 2, lines[i].base);
                sqlite3_bind_double(insert, 3, prorata);
                sqlite3_bind_double(insert, 4, prorata * sums[0][lines[i].note]);
                sqlite3_bind_double(insert, 5, prorata * sums[1][lines[i].note]);
                sqlite3_bind_double(insert, 6, lines[i].amount);
                sqlite3_bind_text(insert, 7, lines[i].stat.c_str(), -1, SQLITE_TRANSIENT);
                kvbbench::StepRaw(raw, insert);
            }
            first = end;
        }
        sqlite3_finalize(insert);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    }
}

void BM_PrintSums_Layer(benchmark::State& state)
{
    Year();
    for (auto _ : state)
        benchmark::DoNotOptimize(kvb::ReadFeeListSums().size());
}

void BM_PrintSums_Raw(benchmark::State& state)
{
    for (auto _ : state) {
        sqlite3_stmt* statement = kvbbench::PrepareRaw(Raw(), "SELECT NUMJTX, SUBSTR(CPT,1,3), SUM(MT) FROM LIGNES_TAXE WHERE NUMFAC<>'' "
                                                              "GROUP BY NUMJTX, SUBSTR(CPT,1,3)");
        benchmark::DoNotOptimize(ReadAll(statement));
        sqlite3_finalize(statement);
    }
}

BENCHMARK(BM_Capping_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Capping_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_PrintSums_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_PrintSums_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<kvbbench::RatioRow> rows;
    std::vector<std::string> names;
    for (const ListCase& c : ListCases()) {
        const std::string layer = std::string("BM_List") + c.label + "_Layer";
        const std::string raw = std::string("BM_List") + c.label + "_Raw";
        benchmark::RegisterBenchmark(layer.c_str(), [&c](benchmark::State& state) { ListLayer(state, c); })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(3);
        benchmark::RegisterBenchmark(raw.c_str(), [&c](benchmark::State& state) { ListRaw(state, c); })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(3);
        rows.push_back({std::string("List ") + c.label, layer, raw});
    }
    rows.push_back({"CappingBuild", "BM_Capping_Layer", "BM_Capping_Raw"});
    rows.push_back({"PrintSums", "BM_PrintSums_Layer", "BM_PrintSums_Raw"});
    return kvbbench::RunComparisons(argc, argv, rows);
}
