// The charges and products statistics over a year of 1,000,000 lines on 40 general accounts of
// classes 6 and 7, with twelve lines of roots in each section (the layer computing both sections);
// beside raw SQLite running the same month sums of the same roots.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "reports/chargestats/statvalues.h"
#include "schema/catalogue/newdatabase.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// At this size each of the 40 accounts receives 25,000 lines, and the date step below multiplies
// the line index by 366 within an int: 999,999 * 366 is about 366 million, which fits. A size
// above some 5.8 million lines would overflow there.
constexpr int kYearLines = 1000000;

// Must keep the same number of entries as kProductRoots. The loops choose between the two with a
// conditional expression, which stays an array only while both types match; with different lengths
// both decay to pointers and the range-for no longer compiles.
const char* const kChargeRoots[] = {"-601", "-602", "-6031#-6037", "-604-6049", "-605", "-606", "-61",
                                    "TOT",  "-62",  "-63",         "-64",       "-65"};
const char* const kProductRoots[] = {"701", "702", "7061", "7062-70629", "707", "708", "TOT", "75", "76", "77", "78", "79"};

// Builds the database on the first call and returns the same path afterwards, so both cases read
// the same file and neither counts its creation in the timed loop.
const QString& YearPath()
{
    // Static, so that the folder and the database in it last until the program ends; a local one
    // would delete them when the function returns.
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString made = folder.filePath(QStringLiteral("YEAR.MDB"));
        platform::db::Database year = kvb::CreateAccountingYearDb(made);
        kvb::InstallMainDb(year);
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("31/12/2024"));
        QList<int> accounts;
        for (int i = 0; i < 40; ++i) {
            // Gives eight-digit numbers whose second digit runs from 0 to 9 in each class: i = 13
            // gives 63000013 and i = 23 gives 73000023.
            const QString ncpt = QStringLiteral("%1%2%3").arg(i < 20 ? 6 : 7).arg(i % 10).arg(i, 6, 10, QLatin1Char('0'));
            accounts << kvbbench::AddAccount(year, QString(), ncpt, 0, QString());
        }
        for (int section = 1; section <= 2; ++section) {
            int n = 0;
            for (const char* roots : section == 1 ? kChargeRoots : kProductRoots)
                year.Execute(QStringLiteral("INSERT INTO STAT (TYPE, NUM, NATURE, RACINES) VALUES (?, ?, ?, ?)"),
                             {section, ++n, QStringLiteral("Ligne %1").arg(n), QString::fromLatin1(roots)});
        }
        // The layer lets go of the year before the raw connection starts writing to the same file.
        kvb::ForgetMainDb();
        year.Close();
        sqlite3* raw = kvbbench::OpenRaw(made);
        // One transaction around the whole load; otherwise SQLite would commit each of the million
        // inserts separately.
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = kvbbench::PrepareRaw(raw, "INSERT INTO ECR (AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, LIBELLE, MT) "
                                                         "VALUES (0, ?, ?, 70, ?, 'P', 'LIGNE', ?)");
        for (int i = 0; i < kYearLines; ++i) {
            // Spreads the lines evenly in date order over the 366 days of 2024, a leap year: index
            // 0 falls on 1 January, 500,000 on day offset 183 (2 July) and 999,999 on offset 365
            // (31 December).
            const QByteArray date = QDate(2024, 1, 1).addDays(i * 366 / kYearLines).toString(Qt::ISODate).toLatin1();
            // Two consecutive lines share an entry number, counted from 1: indexes 0 and 1 give
            // entry 1, 2 and 3 give entry 2.
            sqlite3_bind_int(insert, 1, i / 2 + 1);
            sqlite3_bind_int(insert, 2, accounts[i % accounts.size()]);
            // SQLite takes its own copy, since the date buffer lives for one turn of the loop
            // only.
            sqlite3_bind_text(insert, 3, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 4, i % 3 == 0 ? -12.5 : 10.0);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return made;
    }();
    return path;
}

void BM_ChargeStats_Layer(benchmark::State& state)
{
    platform::db::Database year = platform::db::Database::Open(YearPath());
    kvb::InstallMainDb(year);
    double total = 0;
    for (auto _ : state) {
        // The section's definition is read again in each pass, so the measured time covers that
        // read as well as the sums.
        const kvb::StatSection charges = kvb::ComputeStatSection(year, kvb::ReadStatSection(year, 1));
        const kvb::StatSection products = kvb::ComputeStatSection(year, kvb::ReadStatSection(year, 2));
        total = products.total - charges.total;
    }
    state.counters["result"] = total;
    kvb::ForgetMainDb();
    year.Close();
}

void BM_ChargeStats_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    sqlite3_stmt* sum = kvbbench::PrepareRaw(raw, "SELECT SUM(MT) FROM ECR, CPT WHERE ECR.NUMCPT=CPT.NUM AND CLASSE='' AND NCPT LIKE ? "
                                                  "AND DATE>=? AND DATE<=?");
    for (auto _ : state) {
        double total = 0;
        for (int section = 1; section <= 2; ++section) {
            for (const char* roots : section == 1 ? kChargeRoots : kProductRoots) {
                for (int month = 1; month <= 12; ++month) {
                    // The roots text is expanded for each month inside the timed loop, so its cost
                    // counts on the raw side too. Each resulting root runs one query, and its sign
                    // decides whether the sum is added or subtracted.
                    for (const kvb::StatRoot& root : kvb::StatRoots(QString::fromLatin1(roots), month)) {
                        const QDate first(2024, month, 1);
                        const QByteArray like = (root.root + QLatin1Char('%')).toLatin1();
                        const QByteArray from = first.toString(Qt::ISODate).toLatin1();
                        // The last day is inclusive: February 2024 has 29 days, so the range runs
                        // from 2024-02-01 to 2024-02-29. ISO texts sort like the dates they hold.
                        const QByteArray to = first.addDays(first.daysInMonth() - 1).toString(Qt::ISODate).toLatin1();
                        sqlite3_bind_text(sum, 1, like.constData(), -1, SQLITE_TRANSIENT);
                        sqlite3_bind_text(sum, 2, from.constData(), -1, SQLITE_TRANSIENT);
                        sqlite3_bind_text(sum, 3, to.constData(), -1, SQLITE_TRANSIENT);
                        // SUM without GROUP BY returns a row even when no line matches; its NULL
                        // then reads as 0.0 and leaves the total unchanged.
                        if (sqlite3_step(sum) == SQLITE_ROW)
                            total += root.sign * sqlite3_column_double(sum, 0);
                        // Needed before the next turn, as SQLite refuses new bindings on a
                        // statement that has been stepped and not reset.
                        sqlite3_reset(sum);
                    }
                }
            }
        }
        benchmark::DoNotOptimize(total);
    }
    sqlite3_finalize(sum);
    sqlite3_close(raw);
}

BENCHMARK(BM_ChargeStats_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);
BENCHMARK(BM_ChargeStats_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is constructed, which is when Qt picks its platform plugin; the
    // program then runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv,
                                    {{"charges and products statistics, 1,000,000 lines", "BM_ChargeStats_Layer",
                                      "BM_ChargeStats_Raw"}});
}
