// The daily closing prints (complete edition: general journal, every journal, centralising journal
// and summary) of the last 2,000 entries of the generator's large year (1,000,000 entry lines over
// 400 clients; bench_closing_bench --lines=N for another size), drawn into a print job, beside raw
// SQLite running the same sums and ordered reads.
#include "bench/benchrunner.h"
#include "bench/linesargument.h"
#include "bench/rawsqlite.h"
#include "bench/reportyear.h"
#include "closing/daily/editioncloturej.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "demo/demofile.h"
#include "platform/db/files/database.h"
#include "print/job/printjob.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <string>

namespace {

int closingLines = 1000000;
constexpr int kClients = 400;
constexpr int kDayEntries = 2000;

const QString& YearPath()
{
    static const QString path = kvbbench::LargeDemoYear(QStringLiteral("CLOSING.MDB"), closingLines, kClients);
    return path;
}

qint64 LastClosed()
{
    static const qint64 last = [] {
        sqlite3* raw = kvbbench::OpenRaw(YearPath());
        sqlite3_stmt* statement = kvbbench::PrepareRaw(raw, "SELECT MAX(NOECR) FROM ECR WHERE AVANCE=0 OR AVANCE IS NULL");
        const qint64 top = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
        sqlite3_finalize(statement);
        sqlite3_close(raw);
        return std::max<qint64>(0, top - kDayEntries);
    }();
    return last;
}

void BM_Closing_Layer(benchmark::State& state)
{
    const qint64 lastClosed = LastClosed();
    const kvbbench::ReportYear year(YearPath());
    kvb::WritePref(kvb::Pref::NoEcrDerniereEcrCloturee, QString::number(lastClosed));
    bool done = false;
    for (auto _ : state) {
        kvb::OpenPrintJob(QStringLiteral("Clôture"));
        kvb::ClosingPrintRequest request;
        request.mode = 3;
        request.callerJob = true;
        done = kvb::EditionClotureJ(request);
        kvb::ClosePrintJob();
    }
    if (!done)
        state.SkipWithError("the closing prints stopped");
}

// The posted lines, written so that the engine takes the entry-number index for the day's range.
#define RAW_POSTED "IFNULL(ECR.AVANCE,0)=0"

void BM_Closing_Raw(benchmark::State& state)
{
    const std::string last = std::to_string(LastClosed());
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    const char* queries[] = {
        // The year's sums in one pass: each journal's two sides, and the ledger's (lines whose account
        // exists).
        "SELECT NUMJRL, SUM(CASE WHEN MT<0 THEN MT ELSE 0 END), SUM(CASE WHEN MT>0 THEN MT ELSE 0 END), "
        "SUM(CASE WHEN MT<0 AND CPT.NUM IS NOT NULL THEN MT ELSE 0 END), SUM(CASE WHEN MT>0 AND CPT.NUM IS NOT NULL THEN MT "
        "ELSE 0 END) FROM ECR LEFT JOIN CPT ON CPT.NUM=ECR.NUMCPT WHERE NOECR>0 AND " RAW_POSTED " GROUP BY NUMJRL",
        "SELECT SUM(DEBIT), SUM(CREDIT) FROM CPT WHERE CLASSE=''",
        // The day's lines in entry order (general journal), then per journal.
        "SELECT ECR.*, CPT.NCPT, CPT.CLASSE, CPT.LIB FROM ECR INNER JOIN CPT ON ECR.NUMCPT=CPT.NUM WHERE NOECR>?1 AND " RAW_POSTED
        " ORDER BY NOECR, ECR.DATE, ECR.NUM",
        "SELECT ECR.*, CPT.NCPT, CPT.CLASSE, CPT.LIB FROM ECR INNER JOIN CPT ON ECR.NUMCPT=CPT.NUM WHERE NOECR>?1 AND " RAW_POSTED
        " ORDER BY NUMJRL, NOECR, ECR.DATE, ECR.NUM",
        // The day's lines once more, for the centralising sums per account, side and journal.
        "SELECT NUMJRL, NUMCPT, CPT.CLASSE, MT FROM ECR INNER JOIN CPT ON ECR.NUMCPT=CPT.NUM WHERE NOECR>?1 AND " RAW_POSTED,
    };
    std::vector<sqlite3_stmt*> statements;
    for (const char* sql : queries) {
        sqlite3_stmt* statement = kvbbench::PrepareRaw(raw, sql);
        if (!statement) {
            state.SkipWithError(sqlite3_errmsg(raw));
            break;
        }
        if (sqlite3_bind_parameter_count(statement) > 0)
            sqlite3_bind_text(statement, 1, last.c_str(), -1, SQLITE_TRANSIENT);
        statements.push_back(statement);
    }
    for (auto _ : state) {
        double total = 0;
        for (sqlite3_stmt* statement : statements)
            total += kvbbench::ReadRaw(statement);
        benchmark::DoNotOptimize(total);
    }
    for (sqlite3_stmt* statement : statements)
        sqlite3_finalize(statement);
    sqlite3_close(raw);
}

// The raw case first: the year is made by the first case that needs it.
BENCHMARK(BM_Closing_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Closing_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    kvbbench::TakeLinesArgument(argc, argv, closingLines, 1000);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kvb::InstallProgramServices();
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    return kvbbench::RunComparisons(argc, argv, {{"daily closing prints of 2,000 entries", "BM_Closing_Layer", "BM_Closing_Raw"}});
}
