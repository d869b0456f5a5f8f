// The analytic extraction totals over a year of 1,000,000 lines of which one in twenty carries an
// analytic code ("HY/", "TM/", "DM/" or a cancelled "HY/"); beside raw SQLite reading the same
// lines and summing them per code.
#include "bench/benchlinesyear.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "declarations/statistics/analyticextraction.h"
#include "platform/db/files/database.h"

#include <QApplication>
#include <QHash>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Times a year's analytic totals as CalcExtractionAnalytique computes them, beside a loop that
// fetches the lines with SQLite and sums them in a hash. Year makes the file once, rewrites the
// label of every twentieth line through a raw connection and keeps the description for both
// benchmarks. Neither of them writes, so no copies are needed.
constexpr int kYearLines = 1000000;

const kvbbench::LinesYear& Year()
{
    static const kvbbench::LinesYear year = [] {
        const kvbbench::LinesYear made = kvbbench::MakeLinesYear(kYearLines, kYearLines / 50, 2000, false);
        sqlite3* raw = kvbbench::OpenRaw(made.path);
        sqlite3_exec(raw,
                     "UPDATE ECR SET LIBELLE = CASE NUM % 4 WHEN 0 THEN 'HY/VENTE' WHEN 1 THEN 'TM/VENTE' "
                     "WHEN 2 THEN 'DM/DONATION' ELSE 'ANNUL. ECR. 12 - HY/VENTE' END WHERE NUM % 20 = 0",
                     nullptr, nullptr, nullptr);
        // Closing the connection releases the file before a benchmark opens it.
        sqlite3_close(raw);
        return made;
    }();
    return year;
}

void BM_AnalyticExtraction_Layer(benchmark::State& state)
{
    platform::db::Database year = platform::db::Database::Open(Year().path);
    kvb::InstallMainDb(year);
    for (auto _ : state) {
        // Cleared on each pass, so totals do not build up from one iteration to the next.
        kvb::AnalyticTotals totals{};
        benchmark::DoNotOptimize(kvb::CalcExtractionAnalytique(QStringLiteral("01/01/2024"), QStringLiteral("31/12/2024"), totals));
    }
    kvb::ForgetMainDb();
    year.Close();
}

void BM_AnalyticExtraction_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(Year().path);
    // Same period as the layer's call. The dates are compared as text, which works because year,
    // month and day come in that order with fixed widths.
    sqlite3_stmt* lines = kvbbench::PrepareRaw(
        raw, "SELECT PIECE, LIBELLE, MT, DEV FROM ECR WHERE NOECR>1 AND DATE>='2024-01-01' AND DATE<='2024-12-31' "
             "ORDER BY NOECR, NUM");
    for (auto _ : state) {
        // A new hash per pass, so each iteration pays for building its sums from nothing.
        QHash<QString, double> sums;
        while (sqlite3_step(lines) == SQLITE_ROW) {
            QString label = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(lines, 1)));
            // A cancelled line counts under the code of the line it cancels: "ANNUL. ECR. 12 -
            // HY/VENTE" becomes "HY/VENTE". Without a dash indexOf gives -1, and the label is kept
            // whole.
            if (label.startsWith(QLatin1String("ANNUL. ECR.")))
                label = label.mid(label.indexOf(u'-') + 1).trimmed();
            // The length is checked before the third character is read, so empty and short labels
            // are passed over. "HY/VENTE" adds its amount under the key "HY/".
            if (label.size() > 2 && label.at(2) == u'/')
                sums[label.left(3)] += sqlite3_column_double(lines, 2);
        }
        // Puts the statement back at its first row for the next pass; it has no parameters to bind
        // again.
        sqlite3_reset(lines);
        benchmark::DoNotOptimize(sums.size());
    }
    sqlite3_finalize(lines);
    sqlite3_close(raw);
}

BENCHMARK(BM_AnalyticExtraction_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_AnalyticExtraction_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The two names must be those of the functions registered above.
    return kvbbench::RunComparisons(argc, argv,
                                    {{"Analytic extraction totals over a year of 1,000,000 lines", "BM_AnalyticExtraction_Layer",
                                      "BM_AnalyticExtraction_Raw"}});
}
