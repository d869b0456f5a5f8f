// Account terms of an annex computed at a past date, the way the dashboard takes before the
// accounting date (the accounts' totals less their later movements), on a year of 1,000,000 lines
// and 20,000 client accounts; beside raw SQLite running, for each term, the same grouped sums of
// the movements after the date and the accounts' totals.
#include "bench/benchlinesyear.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "bench/reportyear.h"
#include "platform/os/paths/programfolders.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "reports/annex/annexcalc.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>

namespace {

constexpr int kYearLines = 1000000;
constexpr int kClients = 20000;
constexpr int kTerms = 3;

// The year with its accounts' totals and a formula file of three client terms and a derived one.
const QString& YearPath()
{
    static const QString path = [] {
        const kvbbench::LinesYear year = kvbbench::MakeTotalledLinesYear(kYearLines, kYearLines / 50, kClients);
        const QString anx = QFileInfo(year.path).absolutePath() + QStringLiteral("/Anx");
        QDir().mkpath(anx);
        QFile formulas(anx + QStringLiteral("/2233.ANX"));
        formulas.open(QIODevice::WriteOnly);
        formulas.write("N001=CCL4110SD 'clients in debit\r\nN002=CCL4110SC\r\nN003=CCL4110\r\nN004=N001-N002\r\n");
        return year.path;
    }();
    return path;
}

void BM_AnnexPastDate_Layer(benchmark::State& state)
{
    const kvbbench::ReportYear year(YearPath());
    // The formula file lies in the year's folder's "Anx".
    platform::ProgramFolders::setData(QFileInfo(YearPath()).absolutePath());
    kvb::AnnexRun().ComputeOnly = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(kvb::ComputeAnnexe(QStringLiteral("2233"), QStringLiteral("30/06/2024"), QString(), kvb::MainDb()));
    state.counters["debit"] = kvb::LayoutValues().AnnexValues[1];
    state.counters["credit"] = kvb::LayoutValues().AnnexValues[2];
}

void BM_AnnexPastDate_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    sqlite3_stmt* accounts = kvbbench::PrepareRaw(
        raw, "SELECT NUM, DEBIT, CREDIT FROM CPT WHERE substr(CLASSE,1,4)='4110' AND TYPE<>1 ORDER BY CLASSE, NCPT");
    sqlite3_stmt* after = kvbbench::PrepareRaw(
        raw, "SELECT ECR.NUMCPT, SUM(CASE WHEN ECR.MT<0 THEN -ECR.MT ELSE 0 END), SUM(CASE WHEN ECR.MT>0 THEN ECR.MT ELSE 0 END) "
             "FROM CPT INNER JOIN ECR ON CPT.NUM=ECR.NUMCPT WHERE ECR.DATE>? AND (ECR.AVANCE=0 OR ECR.AVANCE IS NULL) "
             "AND substr(CPT.CLASSE,1,4)='4110' AND CPT.TYPE<>1 GROUP BY ECR.NUMCPT");
    sqlite3_bind_text(after, 1, "2024-06-30", -1, SQLITE_STATIC);
    for (auto _ : state) {
        double total = 0;
        for (int term = 0; term < kTerms; ++term) {
            QHash<qint64, std::pair<double, double>> later;
            while (sqlite3_step(after) == SQLITE_ROW)
                later.insert(sqlite3_column_int64(after, 0), {sqlite3_column_double(after, 1), sqlite3_column_double(after, 2)});
            sqlite3_reset(after);
            while (sqlite3_step(accounts) == SQLITE_ROW) {
                const auto [debits, credits] = later.value(sqlite3_column_int64(accounts, 0));
                total += std::fabs(sqlite3_column_double(accounts, 2) - credits - sqlite3_column_double(accounts, 1) + debits);
            }
            sqlite3_reset(accounts);
        }
        benchmark::DoNotOptimize(total);
    }
    sqlite3_finalize(accounts);
    sqlite3_finalize(after);
    sqlite3_close(raw);
}

BENCHMARK(BM_AnnexPastDate_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);
BENCHMARK(BM_AnnexPastDate_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv, {{"dashboard terms at a past date", "BM_AnnexPastDate_Layer", "BM_AnnexPastDate_Raw"}});
}
