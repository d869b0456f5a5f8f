// The RADAR records of 72 months computed again (the all flag) in books of 1,000,000 entry lines and
// 300,000 fee lines spread over six years, each month's dashboard values kept; beside raw SQLite
// reading the same values and counting the same fee lines month by month.
#include "bench/benchlinesyear.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "declarations/radar/radardata.h"
#include "platform/db/files/database.h"
#include "platform/os/paths/programfolders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kYearLines = 1000000;
constexpr int kFeeLines = 300000;
constexpr int kMonths = 72;
// The first day of the books. The fee dates, the month ends, the reopening date preference and the
// lower bound of the raw count all start from it.
const QDate kStart(2019, 1, 1);

// Months count from 0. Going to the first of the following month and back one day copes with every
// month length: 0 gives 2019-01-31, 13 gives 2020-02-29 and 71 gives 2024-12-31.
QDate radarbenchMonthEnd(int month)
{
    return kStart.addMonths(month + 1).addDays(-1);
}

const kvbbench::LinesYear& Books()
{
    // Made once per process, on the first call from either case and before its timed loop; both
    // cases then work on the same file.
    static const kvbbench::LinesYear books = [] {
        const kvbbench::LinesYear made = kvbbench::MakeLinesYear(kYearLines, kYearLines / 50, 2000, false);
        sqlite3* raw = kvbbench::OpenRaw(made.path);
        // One transaction for all the rows below; otherwise SQLite would commit each of the
        // 300,000 inserts separately.
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* fee = kvbbench::PrepareRaw(raw, "INSERT INTO LIGNES_TAXE (NUMJTX, DATEKVB, CPT, MT) VALUES (?, ?, ?, 100)");
        for (int i = 0; i < kFeeLines; ++i) {
            // Spreads the lines evenly over 72 * 30 = 2,160 days, about 139 a day. The last falls
            // on day 2,159, which is 2024-11-29, so December 2024 gets none of them. The 64-bit
            // product leaves room for a larger line count.
            const QByteArray day = kStart.addDays(qint64(i) * (kMonths * 30) / kFeeLines).toString(Qt::ISODate).toLatin1();
            sqlite3_bind_int(fee, 1, i / 4 + 1);
            // SQLITE_TRANSIENT has SQLite take its own copy, since day is gone after this turn of
            // the loop. The account codes below are literals and can be bound as static.
            sqlite3_bind_text(fee, 2, day.constData(), -1, SQLITE_TRANSIENT);
            // One line in five goes to an account outside the 7062 prefix, so the raw count has
            // 60,000 lines to reject and 240,000 to keep.
            sqlite3_bind_text(fee, 3, i % 5 == 0 ? "70640000" : "70621000", -1, SQLITE_STATIC);
            sqlite3_step(fee);
            // A statement must be reset before it can be bound and run for the next row.
            sqlite3_reset(fee);
        }
        sqlite3_finalize(fee);
        sqlite3_stmt* value = kvbbench::PrepareRaw(raw, "INSERT INTO VALENR (DATE, VAR, VAL) VALUES (?, ?, ?)");
        for (int month = 0; month < kMonths; ++month) {
            const QByteArray day = radarbenchMonthEnd(month).toString(Qt::ISODate).toLatin1();
            for (const char* code : {"N291", "N296", "N301"}) {
                sqlite3_bind_text(value, 1, day.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(value, 2, code, -1, SQLITE_STATIC);
                // The three codes share one value, which rises with the month: 1000 for the first
                // and 1071 for the last.
                sqlite3_bind_double(value, 3, 1000.0 + month);
                sqlite3_step(value);
                sqlite3_reset(value);
            }
        }
        sqlite3_finalize(value);
        sqlite3_exec(raw, "INSERT INTO CLOJ (DATE, NOECR) VALUES ('2019-01-02', 1)", nullptr, nullptr, nullptr);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        // The helper's presence and the folder of a run already made: no first-run notice.
        const QDir data = QFileInfo(made.path).dir();
        data.mkpath(QStringLiteral("Anx"));
        data.mkpath(QStringLiteral("Radar"));
        QFile helper(data.filePath(QStringLiteral("Anx/RurUda.exe")));
        // Opening for writing is enough to create the file; it stays empty and is closed when
        // helper goes out of scope.
        helper.open(QIODevice::WriteOnly);
        return made;
    }();
    return books;
}

void BM_CalcRadarData_Layer(benchmark::State& state)
{
    // The first use of Books() may build the whole year here, ahead of the timed loop.
    platform::db::Database books = platform::db::Database::Open(Books().path);
    platform::ProgramFolders::setData(QFileInfo(Books().path).absolutePath());
    kvb::InstallMainDb(books);
    // Gives the layer the same starting day, 01/01/2019, as the raw side binds in its fee count.
    kvb::WritePref(kvb::Pref::DateReouvertureExercice, kStart.toString(QStringLiteral("dd/MM/yyyy")));
    kvb::WritePref(kvb::Pref(17), QStringLiteral("012345"));
    for (auto _ : state)
        kvb::CalcRadarData(QStringLiteral("15/01/2025"), true);
    kvb::ForgetMainDb();
    books.Close();
}

void BM_CalcRadarData_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(Books().path);
    // The three statements are prepared once, outside the timing, and are only reset and bound
    // again for each month.
    sqlite3_stmt* value = kvbbench::PrepareRaw(raw, "SELECT VAL FROM VALENR WHERE VAR=? AND DATE>=? AND DATE<=? ORDER BY DATE");
    // Dates are stored as ISO text, whose alphabetical order is date order, so plain comparisons
    // select the range.
    sqlite3_stmt* fees = kvbbench::PrepareRaw(
        raw, "SELECT COUNT(*) FROM LIGNES_TAXE WHERE DATEKVB>=? AND DATEKVB<=? AND MT<>0 AND substr(CPT,1,4)='7062'");
    sqlite3_stmt* store = kvbbench::PrepareRaw(raw, "INSERT INTO RADAR (FILEDATE, FILE, TXT) VALUES (?, ?, ?)");
    const QByteArray from = kStart.toString(Qt::ISODate).toLatin1();
    for (auto _ : state) {
        // Empties the table so that each iteration stores 72 rows into the same state. No
        // transaction is open here, so this delete and each insert below commit separately, within
        // the measured time.
        sqlite3_exec(raw, "DELETE FROM RADAR", nullptr, nullptr, nullptr);
        for (int month = kMonths - 1; month >= 0; --month) {
            const QDate end = radarbenchMonthEnd(month);
            const QByteArray day = end.toString(Qt::ISODate).toLatin1();
            const QByteArray first = QDate(end.year(), end.month(), 1).toString(Qt::ISODate).toLatin1();
            double sum = 0;
            for (const char* code : {"N291", "N296", "N301"}) {
                sqlite3_bind_text(value, 1, code, -1, SQLITE_STATIC);
                sqlite3_bind_text(value, 2, first.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(value, 3, day.constData(), -1, SQLITE_TRANSIENT);
                while (sqlite3_step(value) == SQLITE_ROW)
                    sum += sqlite3_column_double(value, 0);
                sqlite3_reset(value);
            }
            // The count runs from the start of the books, not from the first of the month, so it
            // grows towards the latest month, where it takes in all the fee lines.
            sqlite3_bind_text(fees, 1, from.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(fees, 2, day.constData(), -1, SQLITE_TRANSIENT);
            // COUNT(*) gives exactly one row, so a single step is enough. The column has to be
            // read before the reset, which ends the row.
            sqlite3_step(fees);
            // The two numbers are simply joined. With the rows Books() inserts, January 2019 sums
            // to 3000 and counts 3,444 fee lines, giving "30003444".
            const QByteArray text = QByteArray::number(sum) + QByteArray::number(sqlite3_column_int(fees, 0));
            sqlite3_reset(fees);
            sqlite3_bind_text(store, 1, day.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(store, 2, day.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(store, 3, text.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(store);
            sqlite3_reset(store);
        }
    }
    // Statements are finalised first, because sqlite3_close refuses a connection that still has
    // some.
    sqlite3_finalize(value);
    sqlite3_finalize(fees);
    sqlite3_finalize(store);
    sqlite3_close(raw);
}

BENCHMARK(BM_CalcRadarData_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_CalcRadarData_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    // Set before the application object is built, since that is when Qt chooses its platform; no
    // display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // A single pair, ours first and raw second. The names must match the registered functions.
    return kvbbench::RunComparisons(argc, argv,
                                    {{"RADAR records of 72 months, 1,000,000 entry lines and 300,000 fee lines", "BM_CalcRadarData_Layer",
                                      "BM_CalcRadarData_Raw"}});
}
