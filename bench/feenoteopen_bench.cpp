// Opening a fee note of 99 lines invoiced 30 times (2,970 increments) in the fee benches' year of
// 20,000 notes, as the note model does it: the header row, then the lines rebuilt from their open
// rows and increments (LignesLoad) with the totals, and the invoices it lists. Beside it, raw SQLite reading the same rows and
// columns on the same file.
#include "bench/benchrunner.h"
#include "bench/feenotesyear.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "fees/note/lines/feelinerecords.h"
#include "fees/note/feenoteinvoices.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace db = platform::db;

namespace {

void BM_OpenNote_Layer(benchmark::State& state)
{
    const kvbbench::FeeNotesYear& made = kvbbench::FeeNotesBenchYear();
    db::Database year = db::Database::Open(made.path);
    kvb::InstallMainDb(year);
    for (auto _ : state) {
        kvb::FeeNote note;
        db::Recordset header =
            kvb::MainDb().OpenRecordset(QStringLiteral("SELECT * FROM TAXE WHERE NUM=?"), db::dbOpenSnapshot, {made.opened});
        note.header.templateName = platform::CStr(header.Value(u"CANEVAS"));
        note.header.deedDate = platform::Format(header.Value(u"DATE"), QStringLiteral("dd/mm/yyyy"));
        note.header.decreeOption = platform::CInt(header.Value(u"DECRET"));
        note.SetMillesimeTarif();
        header.Close();
        kvb::LignesLoad(note, made.opened, QString());
        if (note.RowCount() != kvbbench::kFeeNoteLines)
            state.SkipWithError("the note's lines were not all read");
        // The invoices the window lists in its combo.
        benchmark::DoNotOptimize(note.totals.total + kvb::FeeNoteInvoices(made.opened).size());
    }
    kvb::ForgetMainDb();
    year.Close();
}

// Every column of every row of the statement.
double ReadAll(sqlite3_stmt* statement, int& rows)
{
    const int columns = sqlite3_column_count(statement);
    double read = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < columns; ++c)
            read += sqlite3_column_bytes(statement, c)
                    + (sqlite3_column_type(statement, c) == SQLITE_FLOAT ? sqlite3_column_double(statement, c) : 0);
    }
    sqlite3_reset(statement);
    return read;
}

void BM_OpenNote_Raw(benchmark::State& state)
{
    const kvbbench::FeeNotesYear& made = kvbbench::FeeNotesBenchYear();
    static sqlite3* raw = kvbbench::OpenRaw(made.path);
    const char* const queries[] = {
        "SELECT * FROM TAXE WHERE NUM=?",
        "SELECT * FROM LIGNES_TAXE WHERE NUMJTX=? AND NUMFAC='' ORDER BY NUM,UNIQUE_ID",
        "SELECT * FROM LIGNES_TAXE WHERE NUMJTX=? AND NUMFAC<>'' ORDER BY NUMFAC,NUM",
        "SELECT NUMFAC, DATEKVB FROM LIGNES_TAXE WHERE NUMJTX=? AND NUMFAC<>'' ORDER BY NUM, NUMFAC",
    };
    for (auto _ : state) {
        int rows = 0;
        double read = 0;
        for (const char* sql : queries) {
            sqlite3_stmt* statement = kvbbench::PrepareRaw(raw, sql);
            sqlite3_bind_int(statement, 1, made.opened);
            read += ReadAll(statement, rows);
            sqlite3_finalize(statement);
        }
        if (rows != 1 + kvbbench::kFeeNoteLines * (1 + 2 * kvbbench::kFeeNoteInvoices))
            state.SkipWithError("the raw side did not read the note's rows");
        benchmark::DoNotOptimize(read);
    }
}

BENCHMARK(BM_OpenNote_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_OpenNote_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv, {{"OpenNote99", "BM_OpenNote_Layer", "BM_OpenNote_Raw"}});
}
