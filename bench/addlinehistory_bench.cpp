// The add-line dialog's search among the fee lines invoiced in the last twelve months, on a year of
// 300,000 fee lines (a third on fixed emoluments, six hundred labels, fifty prices): the lines of
// the kind's accounts whose label holds the text, grouped, newest first, each distinct line kept
// once. Beside it, the same query and the same keeping-once through raw SQLite.
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "fees/tariff/addlinesources.h"
#include "platform/db/files/database.h"
#include "schema/catalogue/newdatabase.h"

#include <QApplication>
#include <QDate>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times one history search through SearchAddLineHistory and through a hand-written query that
// applies the same rules. YearPath creates the year with the layer, closes it, then fills it
// through raw SQLite, which is quicker for this many rows. Both benchmarks only read the file, so
// they share it. Each publishes the number of lines it kept as a counter, which shows whether the
// two sides found the same thing.
constexpr int kLines = 300000;
// In lower case while the labels are in capitals; SQLite's LIKE ignores case for ASCII letters by
// default, so "ACTE DE VENTE 12" matches.
const QString kSearched = QStringLiteral("vente 1");

const QString& YearPath()
{
    // Static, so the folder lasts as long as the program; it is removed with its contents on exit.
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString made = folder.filePath("KVB.MDB");
        // The preference is written while the year is being created, and the layer's handle is
        // closed before the raw connection opens the file.
        kvb::CreateAccountingYearDb(made, [](platform::db::Database& fill) { kvb::WriteDbPref(fill, 2, QStringLiteral("31/12/2024")); })
            .Close();
        sqlite3* raw = kvbbench::OpenRaw(made);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = kvbbench::PrepareRaw(
            raw, "INSERT INTO LIGNES_TAXE (NUMJTX, CPT, LIB, STAT, SERIE, PRIX, DATEKVB, NUMFAC) VALUES (?, ?, ?, '', ?, ?, ?, ?)");
        const char* const accounts[] = {"70611000", "70620100", "70641000"};
        for (int i = 0; i < kLines; ++i) {
            // Even lines are sales and odd ones powers of attorney, numbered by i % 600. Because
            // 600 is a multiple of 2, 3 and 50, a label always comes with the same account and the
            // same price.
            const QByteArray label =
                (i % 2 == 0 ? QStringLiteral("ACTE DE VENTE %1") : QStringLiteral("PROCURATION %1")).arg(i % 600).toLatin1();
            // Spreads the lines over the 366 days of 2024, in order: i = 0 falls on 1 January and
            // the last line on 31 December. The product stays near 110 million, well within an
            // int.
            const QByteArray date = QDate(2024, 1, 1).addDays(i * 366 / kLines).toString(Qt::ISODate).toLatin1();
            const QByteArray price = QByteArray::number((i % 50) * 10);
            // Ten lines share an invoice, from F00001 to F30000, so no line bears the F00000 that
            // the search excludes.
            const QByteArray invoice = QStringLiteral("F%1").arg(i / 10 + 1, 5, 10, QLatin1Char('0')).toLatin1();
            sqlite3_bind_int(insert, 1, i / 10 + 1);
            // The account is a literal that outlives the statement, so SQLite need not copy it.
            // The label and the other computed texts die at the end of the pass and are bound with
            // SQLITE_TRANSIENT.
            sqlite3_bind_text(insert, 2, accounts[i % 3], -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, label.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 4, i % 7 == 0 ? "42" : "", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 5, price.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 6, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 7, invoice.constData(), -1, SQLITE_TRANSIENT);
            kvbbench::StepRaw(raw, insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return made;
    }();
    return path;
}

void BM_History_Layer(benchmark::State& state)
{
    platform::db::Database year = platform::db::Database::Open(YearPath());
    kvb::InstallMainDb(year);
    std::size_t rows = 0;
    for (auto _ : state) {
        // The row count is used after the loop as well, so the search cannot be optimised away.
        rows = kvb::SearchAddLineHistory(kvb::AddLineKind::EmolFixeActe, kSearched).size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
    kvb::ForgetMainDb();
    year.Close();
}

void BM_History_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    // The grouping merges equal lines of one day only. Lines that differ just by date are merged
    // in the loop, and the descending date makes the first one met the most recent.
    sqlite3_stmt* search = kvbbench::PrepareRaw(
        raw, "SELECT CPT,STAT,LIB,SERIE,PRIX,DATEKVB FROM LIGNES_TAXE WHERE NUMFAC<>'' AND (CPT LIKE '70611%') "
             "AND NUMFAC<>'F00000' AND (PRIX<>'' OR SERIE<>'') AND LIB LIKE ? AND DATEKVB>=? "
             "GROUP BY DATEKVB,CPT,LIB,STAT,SERIE,PRIX ORDER BY DATEKVB DESC,LIB,CPT,STAT,SERIE,PRIX");
    const QByteArray pattern = ('%' + kSearched + '%').toUtf8();
    std::size_t rows = 0;
    for (auto _ : state) {
        sqlite3_bind_text(search, 1, pattern.constData(), -1, SQLITE_STATIC);
        // One year before the 31/12/2024 stored in the year file, so all the generated lines fall
        // within the period.
        sqlite3_bind_text(search, 2, "2023-12-31", -1, SQLITE_STATIC);
        QSet<QString> listed;
        QStringList kept;
        while (sqlite3_step(search) == SQLITE_ROW) {
            QStringList cells;
            // Five cells, without the date in column 5, so the same line invoiced on two days
            // yields the same key.
            for (int c = 0; c < 5; ++c)
                cells << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(search, c)));
            // The separator keeps neighbouring cells apart: without it "12" and "3" would give the
            // same key as "1" and "23". Spaces are then removed, so labels that differ only in
            // spacing count as one.
            QString key = cells.join(QChar(1));
            key.remove(QLatin1Char(' '));
            if (listed.contains(key))
                continue;
            listed.insert(key);
            kept << cells.join(QLatin1Char('\t')) + QLatin1Char('\t') +
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(search, 5)));
        }
        // Needed before the next pass, because SQLite refuses to bind a statement that has been
        // stepped and not reset.
        sqlite3_reset(search);
        rows = std::size_t(kept.size());
        benchmark::DoNotOptimize(rows);
    }
    // This side should show 38: 19 labels hold the text on the 70611000 account (12, 18, and 102
    // to 198 in steps of 6), each with and without the series "42".
    state.counters["rows"] = double(rows);
    sqlite3_finalize(search);
    sqlite3_close(raw);
}

BENCHMARK(BM_History_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_History_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv, {{"AddLineHistory", "BM_History_Layer", "BM_History_Raw"}});
}
