// The DAO layer beside the same work done with raw SQLite prepared statements on the same
// schema (the JET collation registered on both): 100,000 entry rows added in one transaction,
// a full scan summing an amount, 100,000 Seeks on an index, and FindFirst on an indexed field.
// Prints each pair and its ratio; the goal is a ratio within 2.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "platform/db/files/database.h"
#include "platform/db/files/workspace.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>
#include <sqlite3.h>
#include <string>

namespace db = platform::db;
using kvbbench::OpenRaw;
using platform::Variant;

namespace {

// Also the upper bound of the random keys: entry numbers run from 1 to kRows without a gap, so
// every key drawn has its row.
constexpr int kRows = 100000;
// FindFirst is measured on a tenth as many lookups as Seek; both sides of the pair use this count.
constexpr int kFinds = 10000;

// Holds each value twice, as the layer takes it and as the UTF-8 text the raw statements bind, so
// that no conversion is timed on the raw side.
struct EntryRow {
    int noecr;
    Variant date;
    QString cpt;
    QString libelle;
    double montant;
    std::string dateText; // what the raw statements bind
    std::string cptText;
    std::string libelleText;
};

const std::vector<EntryRow>& Rows()
{
    // Made once and kept for the whole run. The raw inserts bind pointers into these strings
    // without copying, which relies on the vector never changing afterwards.
    static const std::vector<EntryRow> rows = [] {
        std::vector<EntryRow> made;
        made.reserve(kRows);
        for (int i = 1; i <= kRows; ++i) {
            EntryRow row;
            row.noecr = i;
            // Row 1 falls on 2 January 2024 and row 365 on 1 January; the latest day reached is 30
            // December.
            const QDate day = QDate(2024, 1, 1).addDays(i % 365);
            row.date = Variant(day);
            // Padded to four digits: row 7 gives 41100007, the eight characters that the CPT
            // column allows. The accounts repeat every 1,000 rows.
            row.cpt = QStringLiteral("4110%1").arg(i % 1000, 4, 10, QLatin1Char('0'));
            row.libelle = QStringLiteral("Libellé de l'écriture numéro %1").arg(i);
            // Multiples of 1.25 are exact in binary, so a total does not depend on the order in
            // which the rows are added.
            row.montant = (i % 1000) * 1.25;
            row.dateText = day.toString(Qt::ISODate).toStdString();
            row.cptText = row.cpt.toStdString();
            row.libelleText = row.libelle.toStdString();
            made.push_back(std::move(row));
        }
        return made;
    }();
    return rows;
}

std::vector<int> RandomKeys(int count)
{
    // The fixed seed gives the layer and the raw case the same keys in the same order. A key can
    // be drawn more than once.
    std::mt19937 generator(42);
    std::uniform_int_distribution<int> pick(1, kRows);
    std::vector<int> keys(static_cast<size_t>(count));
    for (int& key : keys)
        key = pick(generator);
    return keys;
}

// A new file with the ENTRIES table, made through the layer so both sides share the schema.
QString NewDatabase(const QString& name)
{
    const QString path = kvbbench::BenchFolder().filePath(name);
    // The insert cases ask for the same name at every iteration, so the file left by the previous
    // one has to go first.
    QFile::remove(path);
    db::Database created = db::Database::Create(path);
    // The column order matters to the raw cases: they select every column and read MONTANT by its
    // position, 5 counting from 0.
    created.Execute("CREATE TABLE ENTRIES (NUM COUNTER, NOECR LONG, DATECR DATETIME, CPT TEXT(8), "
                    "LIBELLE TEXT(80), MONTANT DOUBLE, JL TEXT(2))");
    created.Execute("CREATE INDEX NUM ON ENTRIES(NUM) WITH PRIMARY");
    // The index both lookups rest on; BM_Seek_Layer selects it by this name.
    created.Execute("CREATE INDEX NOECR ON ENTRIES(NOECR)");
    created.Close();
    return path;
}

// Opens the table, adds every row inside one transaction and commits, the counterpart of the BEGIN
// and COMMIT of the raw case. NUM is not set: it is a counter column.
void FillWithLayer(db::Database& database)
{
    db::Recordset rs = database.OpenRecordset("ENTRIES", db::dbOpenTable);
    const Variant journal("BQ"); // as the raw side binds one literal
    db::Workspace::Default().BeginTrans();
    for (const EntryRow& row : Rows()) {
        // AddNew starts a blank record and Update writes it; values set in between are not in the
        // table until then.
        rs.AddNew();
        rs.SetValue("NOECR", row.noecr);
        rs.SetValue("DATECR", row.date);
        rs.SetValue("CPT", row.cpt);
        rs.SetValue("LIBELLE", row.libelle);
        rs.SetValue("MONTANT", row.montant);
        rs.SetValue("JL", journal);
        rs.Update();
    }
    db::Workspace::Default().CommitTrans();
}

// The filled file every reading case uses.
const QString& FilledPath()
{
    // Filled on the first call, which each reading case makes before its loop, and not written to
    // by those cases.
    static const QString path = [] {
        const QString made = NewDatabase("FILLED.MDB");
        db::Database database = db::Database::Open(made);
        FillWithLayer(database);
        return made;
    }();
    return path;
}

void BM_AddNewUpdate_Layer(benchmark::State& state)
{
    // Forces the rows to be made now; otherwise the first timed iteration would pay for them.
    Rows();
    for (auto _ : state) {
        // Creating, opening and closing the file stay out of the figure. What is timed is opening
        // the recordset, adding the rows and committing.
        state.PauseTiming();
        db::Database database = db::Database::Open(NewDatabase("ADD.MDB"));
        state.ResumeTiming();
        FillWithLayer(database);
        state.PauseTiming();
        database.Close();
        state.ResumeTiming();
    }
}

void BM_AddNewUpdate_Raw(benchmark::State& state)
{
    Rows();
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* raw = OpenRaw(NewDatabase("ADD.MDB"));
        state.ResumeTiming();
        // Prepared while the clock runs, as the layer opens its recordset while the clock runs.
        sqlite3_stmt* insert = kvbbench::PrepareRaw(
            raw, "INSERT INTO ENTRIES (NOECR, DATECR, CPT, LIBELLE, MONTANT, JL) VALUES (?,?,?,?,?,?)");
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        for (const EntryRow& row : Rows()) {
            sqlite3_bind_int(insert, 1, row.noecr);
            // SQLITE_STATIC tells SQLite not to copy the text: the rows outlive the statement.
            sqlite3_bind_text(insert, 2, row.dateText.c_str(), int(row.dateText.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, row.cptText.c_str(), int(row.cptText.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert, 4, row.libelleText.c_str(), int(row.libelleText.size()), SQLITE_STATIC);
            sqlite3_bind_double(insert, 5, row.montant);
            sqlite3_bind_text(insert, 6, "BQ", 2, SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        // A connection with an unfinalized statement refuses sqlite3_close, so the statement goes
        // first.
        sqlite3_finalize(insert);
        state.PauseTiming();
        sqlite3_close(raw);
        state.ResumeTiming();
    }
}

void BM_Scan_Layer(benchmark::State& state)
{
    db::Database database = db::Database::Open(FilledPath());
    for (auto _ : state) {
        double total = 0;
        // Opened again at each iteration, so the cost of the query is timed along with the walk;
        // the raw case likewise prepares its statement inside the loop.
        db::Recordset rs = database.OpenRecordset("SELECT * FROM ENTRIES");
        for (; !rs.Eof(); rs.MoveNext())
            total += rs.Value("MONTANT").number();
        benchmark::DoNotOptimize(total);
    }
}

void BM_Scan_Raw(benchmark::State& state)
{
    sqlite3* raw = OpenRaw(FilledPath());
    for (auto _ : state) {
        double total = 0;
        // The order by NUM makes the raw side walk the rows by the primary key.
        sqlite3_stmt* select = kvbbench::PrepareRaw(raw, "SELECT * FROM ENTRIES ORDER BY NUM");
        while (sqlite3_step(select) == SQLITE_ROW)
            total += sqlite3_column_double(select, 5);
        sqlite3_finalize(select);
        benchmark::DoNotOptimize(total);
    }
    sqlite3_close(raw);
}

void BM_Seek_Layer(benchmark::State& state)
{
    const std::vector<int> keys = RandomKeys(kRows);
    db::Database database = db::Database::Open(FilledPath());
    // Seek works on a table-type recordset with a current index, hence dbOpenTable here and
    // SetIndex before the loop.
    db::Recordset rs = database.OpenRecordset("ENTRIES", db::dbOpenTable);
    rs.SetIndex("NOECR");
    for (auto _ : state) {
        double total = 0;
        for (const int key : keys) {
            // Every key exists, so the record is read without testing whether the Seek succeeded.
            rs.Seek("=", {key});
            total += rs.Value("MONTANT").number();
        }
        benchmark::DoNotOptimize(total);
    }
}

void BM_Seek_Raw(benchmark::State& state)
{
    const std::vector<int> keys = RandomKeys(kRows);
    sqlite3* raw = OpenRaw(FilledPath());
    sqlite3_stmt* seek = kvbbench::PrepareRaw(raw, "SELECT * FROM ENTRIES WHERE NOECR = ?");
    for (auto _ : state) {
        double total = 0;
        for (const int key : keys) {
            sqlite3_bind_int(seek, 1, key);
            if (sqlite3_step(seek) == SQLITE_ROW)
                total += sqlite3_column_double(seek, 5);
            // SQLite refuses a new binding on a statement still in the middle of its rows, so the
            // reset must come before the next key.
            sqlite3_reset(seek);
        }
        benchmark::DoNotOptimize(total);
    }
    sqlite3_finalize(seek);
    sqlite3_close(raw);
}

void BM_FindFirst_Layer(benchmark::State& state)
{
    const std::vector<int> keys = RandomKeys(kFinds);
    db::Database database = db::Database::Open(FilledPath());
    // Opened once outside the timing; only the searches and the reading of the amount are
    // measured.
    db::Recordset rs = database.OpenRecordset("SELECT * FROM ENTRIES");
    for (auto _ : state) {
        double total = 0;
        for (const int key : keys) {
            rs.FindFirst("NOECR = ?", {key});
            total += rs.Value("MONTANT").number();
        }
        benchmark::DoNotOptimize(total);
    }
}

void BM_FindFirst_Raw(benchmark::State& state)
{
    const std::vector<int> keys = RandomKeys(kFinds);
    sqlite3* raw = OpenRaw(FilledPath());
    // The lowest NUM that matches, which is what a search from the first record would meet first.
    // Entry numbers are unique here, so one row answers each key.
    sqlite3_stmt* find = kvbbench::PrepareRaw(raw, "SELECT * FROM ENTRIES WHERE NOECR = ? ORDER BY NUM LIMIT 1");
    for (auto _ : state) {
        double total = 0;
        for (const int key : keys) {
            sqlite3_bind_int(find, 1, key);
            if (sqlite3_step(find) == SQLITE_ROW)
                total += sqlite3_column_double(find, 5);
            sqlite3_reset(find);
        }
        benchmark::DoNotOptimize(total);
    }
    sqlite3_finalize(find);
    sqlite3_close(raw);
}

// Each case runs three times and its median is kept: the machines it runs on are shared.
BENCHMARK(BM_AddNewUpdate_Layer)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
// This pair has a fixed two iterations per repetition, each filling a fresh file with 100,000
// rows; for the other cases the library chooses the count.
BENCHMARK(BM_AddNewUpdate_Raw)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
BENCHMARK(BM_Scan_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Scan_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Seek_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Seek_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_FindFirst_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_FindFirst_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    // No window or font is used here, so the core application object is enough.
    QCoreApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv, {{"AddNewUpdate", "BM_AddNewUpdate_Layer", "BM_AddNewUpdate_Raw"}, {"Scan", "BM_Scan_Layer", "BM_Scan_Raw"}, {"Seek", "BM_Seek_Layer", "BM_Seek_Raw"}, {"FindFirst", "BM_FindFirst_Layer", "BM_FindFirst_Raw"}});
}
