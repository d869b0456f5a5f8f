// The fee statistics survey's reads on the fee benches' year (100,000 proportional fee lines of
// 20,000 notes over 2,000 clients) with 1,000,000 posted entry lines, one in ten on a 706 account:
// the income by account, the fee lines matched with their 2016 article, tE and tTax, then the
// tables C and E computed from them, beside raw SQLite running the same reads on the same file.
#include "bench/benchrunner.h"
#include "bench/feenotesyear.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "declarations/statistics/feesurveyfigures.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace db = platform::db;

namespace {

// Times the fee survey's reads twice over one SQLite file, through the kvb functions and through
// prepared statements. Path() makes the file on its first call and returns the same path
// afterwards; Year() opens that file and installs it as the main database. Each benchmark calls
// them before its timed loop, so building the data isn't measured. main() pairs the two benchmarks
// by name for the comparison.
const char* const kIncomeAccounts[] = {"70610000", "70620100", "70620190", "70640500",
                                       "70642100", "70647000", "70680000", "70690000"};

const QString& Path()
{
    // The initialiser of a static local runs once, so the benchmark that runs first builds the
    // file and the other reuses it.
    static const QString path = [] {
        const QString made = kvbbench::FeeNotesBenchYear().path;
        {
            db::Database year = db::Database::Open(made);
            for (const char* account : kIncomeAccounts)
                kvbbench::AddAccount(year, QString(), QString::fromLatin1(account), 0, QString());
            // Closed before FillRaw changes the same file, so this handle isn't open during the
            // bulk writes.
            year.Close();
        }
        // The proportional lines take the article of their statistics code; the articles 40 to 44
        // fall in the sales, a loan, the successions, a lease and no category.
        kvbbench::FillRaw(
            made,
            {"DELETE FROM D2016_ARTICLES WHERE NUMTAXENOT BETWEEN 40 AND 44",
             "INSERT INTO D2016_ARTICLES (NUMTAXENOT, ORDRE, TAB5) VALUES (40, '40', '54'), (41, '41', '137'), "
             "(42, '42', '8'), (43, '43', '78'), (44, '44', '200')",
             "UPDATE LIGNES_TAXE SET SERIE=STAT, TYPE=CASE NUM % 4 WHEN 0 THEN 'M' WHEN 1 THEN 'AP' WHEN 2 THEN 'T' ELSE '' END, "
             "NEGO=CASE NUM % 3 WHEN 0 THEN 'O' WHEN 1 THEN 'A' ELSE 'N' END, NEUF=CASE NUM % 2 WHEN 0 THEN 'N' ELSE 'A' END "
             "WHERE CPT LIKE '7062%'",
             "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999) "
             "INSERT INTO ECR (AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, CODELF, NUMLF, LIBELLE, MT, REFSAISIE, CENTRALISE, "
             "CREDIT_CPT, DEBIT_CPT) SELECT 0, i / 2 + 1, CASE WHEN i % 10 = 0 THEN (SELECT MIN(NUM) FROM CPT WHERE "
             "NCPT LIKE '706%') + (i / 10) % 8 ELSE (SELECT MIN(NUM) FROM CPT WHERE CLASSE<>'') + i % 2000 END, 12, "
             "date('2024-01-01', '+' || (i % 360) || ' days'), 'R', '', 0, 'LIGNE', CASE WHEN i % 2 = 0 THEN 10.0 ELSE -10.0 END, "
             "'', 0, 0, 0 FROM n"});
        return made;
    }();
    return path;
}

db::Database& Year()
{
    // Opened and installed in one initialiser, then kept for the life of the process; repetitions
    // don't open it again.
    static db::Database year = [] {
        db::Database opened = db::Database::Open(Path());
        kvb::InstallMainDb(opened);
        return opened;
    }();
    return year;
}

void BM_FeeSurvey_Layer(benchmark::State& state)
{
    // Called for its effect alone: the file is built and opened here, ahead of the timed loop.
    Year();
    // Both ends must match the date bounds written in the raw statements. The generated entries
    // fall inside them, since i % 360 days from 1 January 2024 reaches 25 December at the latest.
    const kvb::FeeSurveyPeriod period{QDate(2024, 1, 1), QDate(2024, 12, 31)};
    for (auto _ : state) {
        const auto income = kvb::ReadFeeSurveyIncome(period, Year());
        const auto lines = kvb::ReadFeeSurveyLines(period, Year());
        const kvb::FeeSurveyDenominators denominators = kvb::ReadFeeSurveyDenominators(period, Year());
        // A read that finds nothing would be quick and would make the layer look fast, so it is
        // reported as an error.
        if (lines.empty() || income.empty())
            state.SkipWithError("the year's fee lines or income were not read");
        // One cell of each table enters the sum so that the computed tables count as used. The raw
        // benchmark only reads, so this computing is extra work on the layer's side.
        benchmark::DoNotOptimize(kvb::FeeSurveyTableC(lines)[14].emoluments + kvb::FeeSurveySales(lines)[2][6][3].capital +
                                 denominators.lines + double(income.size()));
    }
}

void BM_FeeSurvey_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(Path());
    // In the order of the layer's three reads: income, lines, denominators. The fill copies STAT
    // into SERIE, so a line with code 42 joins article 42, whose TAB5 is '8'; a line whose code
    // has no article drops out of the inner join. Dates compare correctly as text because they are
    // in ISO form.
    const char* const reads[] = {
        "SELECT NCPT, SUM(ECR.MT) FROM ECR, CPT WHERE ECR.NUMCPT=CPT.NUM AND CLASSE='' AND ECR.DATE>='2024-01-01' "
        "AND ECR.DATE<='2024-12-31' AND NCPT LIKE '706%' GROUP BY NCPT",
        "SELECT LIGNES_TAXE.NUM, TAB5, LIGNES_TAXE.CPT, QTBASE, LIGNES_TAXE.MT, DATEKVB, NUMFAC, SERIE, PRIX, STAT, "
        "LIGNES_TAXE.TYPE, NEGO, NEUF, NTAXE, OBJET, CANEVAS, TAXE.DATE, CPT.LIB, CLASSE, NCPT, AFF "
        "FROM LIGNES_TAXE, TAXE, CPT, D2016_ARTICLES WHERE LIGNES_TAXE.NUMJTX=TAXE.NUM AND TAXE.NUMKVB=CPT.NUM "
        "AND D2016_ARTICLES.NUMTAXENOT=CAST(LIGNES_TAXE.SERIE AS INTEGER) AND DATEKVB>='2024-01-01' "
        "AND DATEKVB<='2024-12-31' AND LIGNES_TAXE.CPT LIKE '7062%' AND LIGNES_TAXE.MT<>0 "
        "ORDER BY DATEKVB, LIGNES_TAXE.NUM",
        "SELECT SUM(MT), COUNT(*) FROM LIGNES_TAXE WHERE DATEKVB>='2024-01-01' AND DATEKVB<='2024-12-31' AND MT<>0 "
        "AND CPT LIKE '7062%' AND CPT NOT LIKE '7062019%' AND CPT NOT LIKE '7062089%'",
    };
    // Prepared once, outside the loop, so the passes time execution and not SQL parsing.
    std::vector<sqlite3_stmt*> statements;
    for (const char* sql : reads) {
        sqlite3_stmt* statement = kvbbench::PrepareRaw(raw, sql);
        if (!statement)
            qFatal("%s: %s", sql, sqlite3_errmsg(raw));
        statements.push_back(statement);
    }
    for (auto _ : state) {
        double total = 0;
        for (sqlite3_stmt* statement : statements)
            total += kvbbench::ReadRaw(statement);
        benchmark::DoNotOptimize(total);
    }
    // Statements go before the connection: sqlite3_close refuses with SQLITE_BUSY while any
    // remain.
    for (sqlite3_stmt* statement : statements)
        sqlite3_finalize(statement);
    sqlite3_close(raw);
}

BENCHMARK(BM_FeeSurvey_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_FeeSurvey_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the application object is constructed, so this has to
    // come first; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The strings must equal the names of the registered functions, so renaming a benchmark means
    // changing them here too.
    return kvbbench::RunComparisons(argc, argv, {{"FeeSurvey", "BM_FeeSurvey_Layer", "BM_FeeSurvey_Raw"}});
}
