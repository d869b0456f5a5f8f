// Opening a fee note in the fee window: its 99 open lines, the increments of its 30 invoices laid
// over them, and the invoices the window lists, on a year of 20,000 fee notes of 100 lines each
// for the others; beside raw SQLite reading the same rows and columns on the same file.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "fees/note/feelinerecords.h"
#include "fees/note/feenoteinvoices.h"

#include <QApplication>
#include <QDate>
#include <benchmark/benchmark.h>

namespace db = platform::db;

namespace {

constexpr int kNotes = 20000;
constexpr int kLines = 99;
constexpr int kInvoices = 30;
constexpr int kOpened = 12345; // TAXE.NUM of the note opened

void AddLine(db::Recordset& lines, int note, const QString& invoice, int line, double amount)
{
    lines.AddNew();
    lines.SetValue("NUMJTX", note);
    lines.SetValue("NUMFAC", invoice);
    lines.SetValue("DATEKVB", QDate(2024, 1, 1).addDays(line % 300));
    lines.SetValue("CPT", QStringLiteral("70640000"));
    lines.SetValue("LIB", QStringLiteral("Frais %1").arg(line));
    lines.SetValue("QTBASE", invoice.isEmpty() ? QString() : QStringLiteral("1"));
    lines.SetValue("STAT", QString());
    lines.SetValue("SERIE", QString());
    lines.SetValue("PRIX", QStringLiteral("10"));
    lines.SetValue("MT", amount);
    lines.SetValue("UNIQUE_ID", line + 1);
    lines.SetValue("MIN", QString());
    lines.Update();
}

const QString& YearPath()
{
    static const QString path = kvbbench::MakeBenchYear(QStringLiteral("31/12/2024"), [](db::Database& year) {
        const std::vector<int> clients =
            kvbbench::AddClientAccounts(year, 2000, [](int i) { return QStringLiteral("CLIENT %1").arg(i); });
        db::Recordset taxe = year.OpenRecordset("TAXE", db::dbOpenTable);
        for (int i = 0; i < kNotes; ++i) {
            taxe.AddNew();
            taxe.SetValue("NUMKVB", clients[size_t(i) % clients.size()]);
            taxe.SetValue("NTAXE", QStringLiteral("24/%1").arg(i + 1, 5, 10, QLatin1Char('0')));
            taxe.Update();
        }
        db::Recordset lines = year.OpenRecordset("LIGNES_TAXE", db::dbOpenTable);
        // The year's other notes: one open line each, a few to keep the table's size honest.
        for (int note = 1; note <= kNotes; note += 20)
            if (note != kOpened)
                AddLine(lines, note, QString(), 0, 0);
        for (int line = 0; line < kLines; ++line)
            AddLine(lines, kOpened, QString(), line, 0);
        for (int invoice = 0; invoice < kInvoices; ++invoice)
            for (int line = invoice; line < kLines; line += 10)
                AddLine(lines, kOpened, QStringLiteral("F%1").arg(invoice + 1, 5, 10, QLatin1Char('0')), line, 10);
    });
    return path;
}

void BM_OpenNote_Layer(benchmark::State& state)
{
    db::Database year = db::Database::Open(YearPath());
    kvb::InstallMainDb(year);
    for (auto _ : state) {
        kvb::FeeNote note;
        note.header.sansAlerteSolde = true;
        kvb::LignesLoad(note, kOpened, QString());
        benchmark::DoNotOptimize(kvb::FeeNoteInvoices(kOpened).size() + note.RowCount());
    }
    kvb::ForgetMainDb();
    year.Close();
}

double ReadAll(sqlite3* raw, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(raw, sql, -1, &statement, nullptr);
    sqlite3_bind_int(statement, 1, kOpened);
    const int columns = sqlite3_column_count(statement);
    double total = 0;
    while (sqlite3_step(statement) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c)
            total += sqlite3_column_bytes(statement, c);
    sqlite3_finalize(statement);
    return total;
}

void BM_OpenNote_Raw(benchmark::State& state)
{
    static sqlite3* raw = kvbbench::OpenRaw(YearPath());
    for (auto _ : state) {
        double total = ReadAll(raw, "SELECT * FROM LIGNES_TAXE WHERE NUMJTX=? AND NUMFAC='' ORDER BY NUM,UNIQUE_ID");
        total += ReadAll(raw, "SELECT * FROM LIGNES_TAXE WHERE NUMJTX=? AND NUMFAC<>'' ORDER BY NUMFAC,NUM");
        total += ReadAll(raw, "SELECT NUMFAC, DATEKVB FROM LIGNES_TAXE WHERE NUMJTX=? AND NUMFAC<>'' ORDER BY NUM, NUMFAC");
        benchmark::DoNotOptimize(total);
    }
}

BENCHMARK(BM_OpenNote_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_OpenNote_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv, {{"OpenNote", "BM_OpenNote_Layer", "BM_OpenNote_Raw"}});
}
