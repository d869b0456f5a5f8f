// The general ledger of the general accounts and the balance of the ordinary client class, both
// limited to March to September, on the generator's large year (1,000,000 entry lines over 400
// clients; bench_ledger_bench --lines=N for another size): each drawn into a print job (the layer),
// beside raw SQLite running the grouped sums outside the period and the ordered read of the lines
// the report is built on; and the ledger's job played to a PDF by the engine, beside the same raw
// reads followed by the job's own texts, fonts, frames and lines drawn with plain QPainter into a
// PDF writer set up as the engine's.
#include "bench/linesargument.h"
#include "bench/benchrunner.h"
#include "bench/plainjobdrawing.h"
#include "bench/rawsqlite.h"
#include "bench/reportyear.h"
#include "core/settings/amountsettings.h"
#include "demo/demofile.h"
#include "platform/db/files/database.h"
#include "print/job/printjob.h"
#include "print/output/pdfoutput.h"
#include "print/render/printfonts.h"
#include "reports/ledger/balanceprint.h"
#include "reports/ledger/grandlivre.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <sqlite3.h>

namespace {

int ledgerLines = 1000000;
constexpr int kClients = 400;
const char* const kFrom = "2026-03-01";
const char* const kTo = "2026-09-30";

const QString& YearPath()
{
    static const QString path = kvbbench::LargeDemoYear(QStringLiteral("LEDGER.MDB"), ledgerLines, kClients);
    return path;
}

// The report drawn into a job of its own on the year opened as the program's.
void DrawReport(benchmark::State& state, const kvb::ReportCriteria& criteria, const std::function<bool()>& draw)
{
    const kvbbench::ReportYear year(YearPath());
    for (auto _ : state) {
        kvb::OpenPrintJob(QStringLiteral("Rapport"));
        benchmark::DoNotOptimize(draw());
        kvb::ClosePrintJob();
    }
}

kvb::ReportCriteria Criteria(const QString& where, const QList<platform::Variant>& values)
{
    kvb::ReportCriteria criteria;
    criteria.where = where;
    criteria.values = values;
    criteria.order = QStringLiteral("ORDER BY NCPT");
    criteria.fromDate = QStringLiteral("01/03/2026");
    criteria.toDate = QStringLiteral("30/09/2026");
    return criteria;
}

void BM_GrandLivre_Layer(benchmark::State& state)
{
    const kvb::ReportCriteria criteria = Criteria(QStringLiteral("CLASSE=''"), {});
    DrawReport(state, criteria, [&criteria] { return kvb::PrintGrandLivrePages(criteria); });
    state.counters["debit"] = kvb::LedgerTotals()[0];
}

void BM_Balance_Layer(benchmark::State& state)
{
    const kvb::ReportCriteria criteria = Criteria(QStringLiteral("CLASSE=?"), {QStringLiteral("4110")});
    DrawReport(state, criteria, [&criteria] { return kvb::PrintBalancePages(2, criteria, nullptr); });
    state.counters["debit"] = kvb::BalanceTotals()[0];
}

// A statement and the dates bound to it.
struct RawQuery {
    const char* sql;
    std::vector<const char*> dates;
};

// The statements of one report, prepared and bound once, read in turn.
class RawStatements {
public:
    explicit RawStatements(const std::vector<RawQuery>& queries) : raw_(kvbbench::OpenRaw(YearPath()))
    {
        for (const RawQuery& query : queries) {
            sqlite3_stmt* statement = kvbbench::PrepareRaw(raw_, query.sql);
            if (!statement) {
                error_ = sqlite3_errmsg(raw_);
                break;
            }
            for (std::size_t i = 0; i < query.dates.size(); ++i)
                sqlite3_bind_text(statement, int(i + 1), query.dates[i], -1, SQLITE_STATIC);
            statements_.push_back(statement);
        }
    }
    ~RawStatements()
    {
        for (sqlite3_stmt* statement : statements_)
            sqlite3_finalize(statement);
        sqlite3_close(raw_);
    }
    RawStatements(const RawStatements&) = delete;
    RawStatements& operator=(const RawStatements&) = delete;

    // Empty unless a statement failed to prepare.
    const std::string& error() const { return error_; }

    double Read()
    {
        double total = 0;
        for (sqlite3_stmt* statement : statements_)
            total += kvbbench::ReadRaw(statement);
        return total;
    }

private:
    sqlite3* raw_;
    std::vector<sqlite3_stmt*> statements_;
    std::string error_;
};

void RunRaw(benchmark::State& state, const std::vector<RawQuery>& queries)
{
    RawStatements statements(queries);
    if (!statements.error().empty())
        state.SkipWithError(statements.error().c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(statements.Read());
}

#define RAW_POSTED "(ECR.AVANCE=0 OR ECR.AVANCE IS NULL)"
#define RAW_SUMS(key, from, extra, bound)                                                                        \
    "SELECT " key ", SUM(CASE WHEN ECR.MT<0 THEN -ECR.MT ELSE 0 END), SUM(CASE WHEN ECR.MT>0 THEN ECR.MT ELSE 0 END) " \
    "FROM " from " WHERE " RAW_POSTED extra " AND ECR.DATE" bound "? GROUP BY " key

// The sums before and after the period of the three kinds of account.
#define RAW_OUTSIDE(bound, date)                                                                                  \
    {RAW_SUMS("ECR.NUMCPT", "ECR", "", bound), {date}},                                                           \
        {RAW_SUMS("CPT.CLASSE", "ECR INNER JOIN CPT ON ECR.NUMCPT=CPT.NUM", " AND CPT.CLASSE<>''", bound), {date}}, \
        {RAW_SUMS("ECR.NUMJRL", "ECR", " AND ECR.NOECR>0", bound), {date}}

// The ledger's statements.
std::vector<RawQuery> GrandLivreQueries()
{
    return {{"SELECT * FROM CPT WHERE (DEBIT<>0 OR CREDIT<>0) AND CLASSE='' ORDER BY NCPT", {}},
            RAW_OUTSIDE("<", kFrom), RAW_OUTSIDE(">", kTo),
            // The general accounts' lines, then the journals' lines, in print order.
            {"SELECT ECR.NOECR, ECR.DATE, ECR.REFSAISIE, ECR.PIECE, ECR.LIBELLE, ECR.MT, ECR.NUM, ECR.NUMJRL "
             "FROM ECR INNER JOIN CPT ON ECR.NUMCPT=CPT.NUM WHERE " RAW_POSTED " AND CPT.CLASSE='' AND "
             "CPT.TYPE=0 AND ECR.DATE>=? AND ECR.DATE<=? ORDER BY CPT.NCPT, ECR.NOECR, ECR.NUM",
             {kFrom, kTo}},
            {"SELECT ECR.NOECR, ECR.DATE, ECR.REFSAISIE, ECR.PIECE, ECR.LIBELLE, ECR.MT, ECR.NUM, CPT.NCPT "
             "FROM ECR INNER JOIN CPT ON ECR.NUMCPT=CPT.NUM WHERE " RAW_POSTED " AND ECR.NOECR>0 AND "
             "ECR.DATE>=? AND ECR.DATE<=? ORDER BY ECR.NUMJRL, ECR.NOECR, ECR.NUM",
             {kFrom, kTo}}};
}

void BM_GrandLivre_Raw(benchmark::State& state)
{
    RunRaw(state, GrandLivreQueries());
}

void BM_Balance_Raw(benchmark::State& state)
{
    RunRaw(state, {{"SELECT * FROM CPT WHERE CLASSE='4110' ORDER BY NCPT", {}}, RAW_OUTSIDE("<", kFrom),
                   RAW_OUTSIDE(">", kTo),
                   // The last line of each client in the period.
                   {"SELECT ECR.NUMCPT, ECR.DATE, ECR.LIBELLE FROM ECR INNER JOIN CPT ON ECR.NUMCPT=CPT.NUM WHERE "
                    RAW_POSTED " AND CPT.CLASSE='4110' AND ECR.MT<>0 AND ECR.DATE>=? AND ECR.DATE<=? "
                    "ORDER BY ECR.NUMCPT, ECR.NOECR DESC, ECR.NUM DESC",
                    {kFrom, kTo}}});
}

QString LedgerPdf(const char* name)
{
    static QTemporaryDir folder;
    return folder.filePath(QString::fromLatin1(name));
}

// The ledger drawn into a job, then played to a PDF by the engine.
void BM_GrandLivrePdf_Layer(benchmark::State& state)
{
    const kvb::ReportCriteria criteria = Criteria(QStringLiteral("CLASSE=''"), {});
    const kvbbench::ReportYear year(YearPath());
    for (auto _ : state) {
        kvb::OpenPrintJob(QStringLiteral("Rapport"));
        benchmark::DoNotOptimize(kvb::PrintGrandLivrePages(criteria));
        kvb::ClosePrintJob();
        kvb::WritePrintJobPdf(LedgerPdf("ledger.pdf"), true, 0, 0);
    }
}

// The ledger's drawings, taken once from the program's own job.
const kvbbench::PlainJobDrawings& LedgerDrawings()
{
    static const kvbbench::PlainJobDrawings drawings = [] {
        const kvbbench::ReportYear year(YearPath());
        kvb::OpenPrintJob(QStringLiteral("Rapport"));
        kvb::PrintGrandLivrePages(Criteria(QStringLiteral("CLASSE=''"), {}));
        kvb::ClosePrintJob();
        return kvbbench::ReadPlainJobDrawings();
    }();
    return drawings;
}

// The ledger's raw reads, then its drawings by plain QPainter into a PDF writer set up as the
// engine's.
void BM_GrandLivrePdf_Plain(benchmark::State& state)
{
    RawStatements statements(GrandLivreQueries());
    kvbbench::RunPlainJobPdf(state, LedgerDrawings(), LedgerPdf("plainledger.pdf"), [&statements] { return statements.Read(); });
}

// The raw cases first: the year is made by the first case that needs it.
BENCHMARK(BM_GrandLivre_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
BENCHMARK(BM_GrandLivre_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
BENCHMARK(BM_Balance_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Balance_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_GrandLivrePdf_Plain)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_GrandLivrePdf_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    kvbbench::TakeLinesArgument(argc, argv, ledgerLines, 1000);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kvb::InstallProgramServices();
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    kvb::InstallPrintFonts();
    return kvbbench::RunComparisons(argc, argv, {{"general ledger of the general accounts", "BM_GrandLivre_Layer", "BM_GrandLivre_Raw"}, {"balance of the client class", "BM_Balance_Layer", "BM_Balance_Raw"},
                                     {"the ledger played to a PDF, beside the raw reads drawn by QPainter", "BM_GrandLivrePdf_Layer",
                                      "BM_GrandLivrePdf_Plain"}});
}
