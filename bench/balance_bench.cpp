// The balance of a class of 5,000 accounts over a year of 200,000 lines, limited to a period so
// that every account needs its sums before and after it: drawn into a print job (the layer); beside
// raw SQLite running the grouped sums and the last-movement reading the report is built on.
#include "bench/benchlinesyear.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "bench/reportyear.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/files/database.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"
#include "reports/ledger/balanceprint.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

namespace {

// Dividing by 50 gives the first client 4,000 lines, every fiftieth of the year; the other 4,999
// share the remaining 196,000, about 39 each.
constexpr int kYearLines = 200000;
constexpr int kClients = 5000;

// The year, its accounts' debit and credit summed from their lines.
const QString& YearPath()
{
    static const QString path = kvbbench::MakeTotalledLinesYear(kYearLines, kYearLines / 50, kClients).path;
    return path;
}

void BM_Balance_Layer(benchmark::State& state)
{
    const kvbbench::ReportYear year(YearPath());
    // The bounds are written day first here and in ISO form on the raw side, and must name the
    // same two days. Both lie well inside the year, which leaves lines before and after the period
    // to be summed.
    kvb::ReportCriteria criteria;
    criteria.accountType = 2;
    criteria.where = QStringLiteral("CLASSE=?");
    criteria.values = {QStringLiteral("4110")};
    criteria.fromDate = QStringLiteral("01/03/2024");
    criteria.toDate = QStringLiteral("30/09/2024");
    for (auto _ : state) {
        // The job is opened and closed inside the loop, so its cost counts in the layer's time
        // with the drawing.
        kvb::OpenPrintJob(QStringLiteral("Balance"));
        benchmark::DoNotOptimize(kvb::PrintBalancePages(2, criteria, nullptr));
        kvb::ClosePrintJob();
    }
    // Read after the loop, so the counter shows the totals left by the last run.
    state.counters["total"] = kvb::BalanceTotals()[0];
}

void BM_Balance_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    sqlite3_stmt* accounts = kvbbench::PrepareRaw(raw, "SELECT NUM, DEBIT, CREDIT FROM CPT WHERE CLASSE='4110' ORDER BY NCPT");
    // One text serves both sums: the %s becomes < for the lines before the period and > for those
    // after it. Both are strict, so a line dated on either bound belongs to the period.
    const char* sums = "SELECT NUMCPT, SUM(CASE WHEN MT<0 THEN -MT ELSE 0 END), SUM(CASE WHEN MT>0 THEN MT ELSE 0 END) "
                       "FROM ECR WHERE (AVANCE=0 OR AVANCE IS NULL) AND DATE%s? GROUP BY NUMCPT";
    // The finished SQL is under 200 characters. Were it to outgrow the buffer, snprintf would cut
    // it short and the statement would no longer compile.
    char text[300];
    std::snprintf(text, sizeof text, sums, "<");
    sqlite3_stmt* before = kvbbench::PrepareRaw(raw, text);
    std::snprintf(text, sizeof text, sums, ">");
    sqlite3_stmt* after = kvbbench::PrepareRaw(raw, text);
    sqlite3_stmt* last = kvbbench::PrepareRaw(raw, "SELECT NUMCPT, DATE, LIBELLE FROM ECR WHERE (AVANCE=0 OR AVANCE IS NULL) AND MT<>0 AND "
                                                   "DATE>=? AND DATE<=? ORDER BY NUMCPT, NOECR DESC, NUM DESC");
    // Bindings outlast a reset, so binding once before the loop serves every run. SQLITE_STATIC
    // makes no copy, which suits string literals since they live as long as the program.
    sqlite3_bind_text(before, 1, "2024-03-01", -1, SQLITE_STATIC);
    sqlite3_bind_text(after, 1, "2024-09-30", -1, SQLITE_STATIC);
    sqlite3_bind_text(last, 1, "2024-03-01", -1, SQLITE_STATIC);
    sqlite3_bind_text(last, 2, "2024-09-30", -1, SQLITE_STATIC);
    for (auto _ : state) {
        for (sqlite3_stmt* statement : {accounts, before, after, last})
            benchmark::DoNotOptimize(kvbbench::ReadRaw(statement));
    }
    // sqlite3_close refuses a connection that still has unfinalised statements, so these go first.
    for (sqlite3_stmt* statement : {accounts, before, after, last})
        sqlite3_finalize(statement);
    sqlite3_close(raw);
}

// The layer is held to one iteration while the library chooses the count for raw SQLite; times are
// reported per iteration, so they still compare.
BENCHMARK(BM_Balance_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);
BENCHMARK(BM_Balance_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv, {{"balance of 5,000 accounts", "BM_Balance_Layer", "BM_Balance_Raw"}});
}
