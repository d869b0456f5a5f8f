// The invoice book "Facturier" on a year of 50,000 invoices of two lines each, over 5,000 fee
// notes: the list as the window builds it (the grouped query read whole) and the "Compte" and
// "Taxe" columns of its first screen of 25 rows. Beside it, raw SQLite running the same query
// and the same 25 lookups on the same file.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "fees/print/lists/invoicebook.h"
#include "platform/db/files/database.h"
#include "schema/catalogue/newdatabase.h"

#include <QApplication>
#include <QDate>
#include <benchmark/benchmark.h>

namespace db = platform::db;

namespace {

// Compares loading the invoice list and looking up the notes of its first rows, through the layer
// and through raw SQLite. YearPath() creates an empty accounting year once and has Fill() write
// accounts, notes and invoice lines into it; both benchmarks then only read it. The counts below
// shape the data and also serve as limits and checks in the loops.
constexpr int kInvoices = 50000;
constexpr int kNotes = 5000;
constexpr int kAccounts = 1000;
constexpr int kScreenRows = 25;

void Exec(sqlite3* raw, const char* sql)
{
    sqlite3_exec(raw, sql, nullptr, nullptr, nullptr);
}

// Rows written as the layer stores them (dates as their storage text), in one transaction.
void Fill(const QString& path)
{
    sqlite3* raw = kvbbench::OpenRaw(path);
    // Without a transaction SQLite would commit each of the 106,000 inserts separately, which
    // would make the preparation very slow.
    Exec(raw, "BEGIN");
    sqlite3_stmt* account = kvbbench::PrepareRaw(
        raw, "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, DEBIT, CREDIT) VALUES (?, '4110', ?, ?, 0, 0)");
    for (int i = 1; i <= kAccounts; ++i) {
        // Padded to six digits: account 7 becomes "000007" with the title "CLIENT 000007".
        const QByteArray number = QByteArray::number(i).rightJustified(6, '0');
        const QByteArray title = "CLIENT " + number;
        sqlite3_bind_int(account, 1, i);
        sqlite3_bind_text(account, 2, number.constData(), int(number.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(account, 3, title.constData(), int(title.size()), SQLITE_TRANSIENT);
        kvbbench::StepRaw(raw, account);
    }
    sqlite3_finalize(account);
    sqlite3_stmt* note = kvbbench::PrepareRaw(raw, "INSERT INTO TAXE (NUM, NUMKVB, NTAXE, OBJET) VALUES (?, ?, ?, 'VENTE')");
    for (int i = 1; i <= kNotes; ++i) {
        const QByteArray ntaxe = "T" + QByteArray::number(i);
        sqlite3_bind_int(note, 1, i);
        // Stays within 1 to 1000, so each note finds its account in the join: note 1 goes to
        // account 2, note 1000 to account 1. Each account gets five notes.
        sqlite3_bind_int(note, 2, 1 + i % kAccounts);
        sqlite3_bind_text(note, 3, ntaxe.constData(), int(ntaxe.size()), SQLITE_TRANSIENT);
        kvbbench::StepRaw(raw, note);
    }
    sqlite3_finalize(note);
    sqlite3_stmt* line = kvbbench::PrepareRaw(raw, "INSERT INTO LIGNES_TAXE (NUM, NUMJTX, NUMFAC, DATEKVB, CPT, LIB, MT, UNIQUE_ID) "
                                                   "VALUES (?, ?, ?, ?, ?, 'Ligne', 100, ?)");
    int num = 0;
    for (int i = 1; i <= kInvoices; ++i) {
        // Five digits hold the largest number, 50000, and make text order agree with numeric
        // order. Counting starts at 1, so "F00000", which the raw list query leaves out, is never
        // written.
        const QByteArray number = "F" + QByteArray::number(i).rightJustified(5, '0');
        const QByteArray date = QDate(2024, 1, 1).addDays(i % 360).toString(Qt::ISODate).toLatin1();
        // Both lines share invoice number, date and note, so the grouping folds 100,000 lines into
        // 50,000 rows.
        for (const char* cpt : {"70610000", "44571000"}) {
            sqlite3_bind_int(line, 1, ++num);
            sqlite3_bind_int(line, 2, 1 + i % kNotes);
            sqlite3_bind_text(line, 3, number.constData(), int(number.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(line, 4, date.constData(), int(date.size()), SQLITE_TRANSIENT);
            // The account literals live as long as the program, so SQLite needs no copy, unlike
            // the temporary byte arrays above.
            sqlite3_bind_text(line, 5, cpt, -1, SQLITE_STATIC);
            sqlite3_bind_int(line, 6, num % 2 + 1);
            kvbbench::StepRaw(raw, line);
        }
    }
    sqlite3_finalize(line);
    // Must come before the close, which would otherwise roll back everything inserted.
    Exec(raw, "COMMIT");
    sqlite3_close(raw);
}

const QString& YearPath()
{
    static const QString path = [] {
        const QString made = kvbbench::BenchFolder().filePath("KVB.MDB");
        // Creates the tables that Fill() inserts into, and closes the layer's handle before the
        // raw connection opens the file.
        kvb::CreateAccountingYearDb(made).Close();
        Fill(made);
        return made;
    }();
    return path;
}

void BM_InvoiceBook_Layer(benchmark::State& state)
{
    db::Database year = db::Database::Open(YearPath());
    // LoadInvoiceBook gets no database argument, so the year has to be installed before the loop.
    kvb::InstallMainDb(year);
    for (auto _ : state) {
        const QList<kvb::InvoiceBookRow> rows = kvb::LoadInvoiceBook({});
        // A short list would give a misleading time. The check also guarantees that the 25 lookups
        // below stay within the list. The break is needed because SkipWithError doesn't leave the
        // loop by itself; the cleanup after it still runs.
        if (rows.size() != kInvoices) {
            state.SkipWithError("la liste n'a pas toutes les factures");
            break;
        }
        for (int i = 0; i < kScreenRows; ++i)
            benchmark::DoNotOptimize(kvb::InvoiceBookNoteOf(rows[i].note));
    }
    kvb::ForgetMainDb();
    year.Close();
}

void BM_InvoiceBook_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    for (auto _ : state) {
        // Prepared and finalized inside the loop, so parsing the SQL counts in the raw time.
        sqlite3_stmt* list = kvbbench::PrepareRaw(
            raw, "SELECT NUMFAC, DATEKVB, NUMJTX FROM LIGNES_TAXE WHERE NUMFAC<>'' AND NUMFAC<>'F00000' "
                 "GROUP BY NUMFAC, DATEKVB, NUMJTX ORDER BY DATEKVB DESC, NUMFAC DESC");
        // The rows are converted to the same type the layer returns, so building strings and dates
        // is part of the measurement too.
        QList<kvb::InvoiceBookRow> rows;
        while (sqlite3_step(list) == SQLITE_ROW)
            rows.append({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list, 0))),
                         QDate::fromString(QString::fromLatin1(reinterpret_cast<const char*>(sqlite3_column_text(list, 1))),
                                           Qt::ISODate),
                         sqlite3_column_int(list, 2)});
        sqlite3_finalize(list);
        sqlite3_stmt* note = kvbbench::PrepareRaw(raw, "SELECT * FROM TAXE, CPT WHERE NUMKVB=CPT.NUM AND TAXE.NUM=?");
        // The latest date comes first, then the highest number: the list opens with F49679 of 25
        // December, whose note is 1 + 49679 % 5000 = 4680. That day has 138 invoices, so the whole
        // first screen falls on it.
        for (int i = 0; i < kScreenRows && i < rows.size(); ++i) {
            sqlite3_bind_int(note, 1, rows[i].note);
            while (sqlite3_step(note) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_text(note, 0));
            // Needed before the next note number can be bound.
            sqlite3_reset(note);
        }
        sqlite3_finalize(note);
        benchmark::DoNotOptimize(rows.size());
    }
    sqlite3_close(raw);
}

BENCHMARK(BM_InvoiceBook_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_InvoiceBook_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The first string is only a label; the other two must match the registered benchmark names.
    return kvbbench::RunComparisons(argc, argv, {{"Facturier50000", "BM_InvoiceBook_Layer", "BM_InvoiceBook_Raw"}});
}
