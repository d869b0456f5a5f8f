// The generator's large year: 1,000,000 entry lines posted day by day through SaveEcr over a
// whole year (bench_demoyear_bench --lines=N for another size), beside raw SQLite inserting the
// same ECR rows in one transaction into the same year before its entries.
#include "bench/benchaccounts.h"
#include "bench/linesargument.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/settings/amountsettings.h"
#include "demo/demofile.h"
#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "schema/newyear/newyeardb.h"
#include "shell/startup/programservices.h"

#include <QGuiApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <vector>

namespace db = platform::db;

namespace {

// Not a constant: main replaces it from the command line before any case runs, and Options() reads
// it at each call.
int demoyearLines = 1000000;

// Shared by both cases, so the raw year ends on the same day as the generated one. The fixed seed
// is part of what makes one run comparable with the next.
kvb::DemoOptions Options()
{
    kvb::DemoOptions options;
    options.seed = 1;
    options.lines = demoyearLines;
    options.until = QDate(2026, 12, 31);
    return options;
}

// Dates and labels are kept as UTF-8 bytes, ready to be bound, so their conversion is not part of
// the raw figure.
struct EcrRow {
    int noEcr, numJrl, numCpt;
    QByteArray date, label;
    double mt;
};

// The rows the generator posted, read back for the raw side: not the opening's (entry 1), which
// the new year already holds.
std::vector<EcrRow> PostedRows(const QString& file)
{
    std::vector<EcrRow> rows;
    db::Database year = db::Database::Open(file);
    // The date is turned into year-first text, the form the raw insert binds, and the order by NUM
    // keeps the sequence in which the lines were posted.
    db::Recordset rs = year.OpenRecordset(
        "SELECT NOECR, NUMJRL, NUMCPT, Format([DATE], 'yyyy-mm-dd') AS D, LIBELLE, MT FROM ECR WHERE NOECR>1 ORDER BY NUM",
        db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        rows.push_back({int(platform::CLng(rs.Value(0))), int(platform::CLng(rs.Value(1))), int(platform::CLng(rs.Value(2))),
                        platform::CStr(rs.Value(3)).toUtf8(), platform::CStr(rs.Value(4)).toUtf8(),
                        platform::CDbl(rs.Value(5))});
    rs.Close();
    year.Close();
    return rows;
}

void BM_DemoYear_Generator(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Files of an earlier run, including the .OCC beside the database, are removed while the
        // clock is stopped.
        const QString file = kvbbench::BenchFolder().filePath("GEN.MDB");
        QFile::remove(file);
        QFile::remove(file + ".OCC");
        state.ResumeTiming();
        kvb::FillDemoFile(file, Options());
    }
}

void BM_DemoYear_Raw(benchmark::State& state)
{
    // Reads the file that BM_DemoYear_Generator leaves behind, so that case has to run first in
    // the same bench folder. The reading is done before the loop and is not timed.
    const std::vector<EcrRow> rows = PostedRows(kvbbench::BenchFolder().filePath("GEN.MDB"));
    for (auto _ : state) {
        state.PauseTiming();
        const QString file = kvbbench::BenchFolder().filePath("RAW.MDB");
        QFile::remove(file);
        // Creates and closes an empty year covering 1 January to 31 December 2026 while the clock
        // is stopped; only the connection, the inserts and the commit are timed.
        kvb::CreateNewYearDb(file, {kvb::DemoOfficeName, Options().until, QDate(2026, 1, 1)}).Close();
        state.ResumeTiming();
        sqlite3* raw = kvbbench::OpenRaw(file);
        // A negative size is counted in KiB: 262,144 KiB is a page cache of 256 MiB.
        sqlite3_exec(raw, "PRAGMA cache_size=-262144", nullptr, nullptr, nullptr);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = kvbbench::PrepareRaw(
            raw, "INSERT INTO ECR (NUM, AVANCE, NOECR, NUMCPT, NUMJRL, DATE, LIBELLE, MT, CENTRALISE) "
                 "VALUES (?, 0, ?, ?, ?, ?, ?, ?, 1)");
        // The generator's rows follow the opening's.
        sqlite3_stmt* last = kvbbench::PrepareRaw(raw, "SELECT coalesce(max(NUM), 0) FROM ECR");
        // An empty table gives 0 through coalesce. With a highest NUM of 12, the first row added
        // gets 13.
        int num = sqlite3_step(last) == SQLITE_ROW ? sqlite3_column_int(last, 0) : 0;
        sqlite3_finalize(last);
        for (const EcrRow& row : rows) {
            sqlite3_bind_int(insert, 1, ++num);
            sqlite3_bind_int(insert, 2, row.noEcr);
            sqlite3_bind_int(insert, 3, row.numCpt);
            sqlite3_bind_int(insert, 4, row.numJrl);
            sqlite3_bind_text(insert, 5, row.date.constData(), int(row.date.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 6, row.label.constData(), int(row.label.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 7, row.mt);
            // A null pointer means that the row went in; otherwise the text becomes the error of
            // the case. The break leaves only the row loop, so the statement is still finalized
            // and the connection closed.
            if (const char* refused = kvbbench::StepRaw(raw, insert)) {
                state.SkipWithError(refused);
                break;
            }
        }
        sqlite3_finalize(insert);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
}

// Registered before the raw case because cases run in this order and the raw one needs the
// generated file. One iteration each: a single pass already posts the whole year.
BENCHMARK(BM_DemoYear_Generator)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
BENCHMARK(BM_DemoYear_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

} // namespace

int main(int argc, char** argv)
{
    // Done before RunComparisons receives the same argc and argv, and before Options() is first
    // used.
    kvbbench::TakeLinesArgument(argc, argv, demoyearLines, 1);
    // The generator prints the year's reconciliations before it archives them.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // The services and the amount format are set up before the generator runs, since it posts
    // through the program's own code.
    kvb::InstallProgramServices();
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    // Compared on elapsed time, unlike a processor-time figure, so waiting on the disk counts for
    // both sides.
    return kvbbench::RunComparisons(argc, argv, {{"demonstration year", "BM_DemoYear_Generator", "BM_DemoYear_Raw"}}, kvbbench::MedianReporter::Clock::Wall, "generator");
}
