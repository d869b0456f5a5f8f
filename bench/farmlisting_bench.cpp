// The farm invoicing listing over 5,000 quarterly leases with two years of calls and 200,000
// payment lines, beside raw SQLite reading the same leases and the grouped sums of the same
// amounts; and a duplicates run of 2,000 invoice letters into one document, time per letter.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/workstation/posts/lockfile.h"
#include "farm/invoicing/farminvoicelisting.h"
#include "farm/invoicing/farminvoicingrun.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/scripteddialogs.h"
#include "print/letters/merge/letterprefs.h"
#include "rents/settings/rentsettings.h"
#include "schema/catalogue/newdatabase.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <sqlite3.h>
#include <unordered_map>

namespace {

constexpr int benchLeases = 5000;
constexpr int benchLetters = 2000;

QString YearPath()
{
    static const QString path = [] {
        const QString made = kvbbench::BenchFolder().filePath("YEAR.MDB");
        platform::db::Database year = kvb::CreateAccountingYearDb(made);
        kvb::InstallMainDb(year);
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/06/2026"));
        kvb::WritePref(kvb::Pref(181), QStringLiteral("0"));
        kvb::WritePref(kvb::Pref(113), QStringLiteral("0"));
        kvb::WritePref(kvb::Pref(112), QStringLiteral("15/06/2026"));
        for (int month = 1; month <= 12; ++month)
            kvb::WritePref(kvb::Pref(120 + month), QStringLiteral("15"));
        kvb::WritePref(kvb::letterpref::DossierCourriers, kvbbench::BenchFolder().path());
        kvb::ForgetMainDb();
        year.Close();
        sqlite3* raw = kvbbench::OpenRaw(made);
        const char* fill[] = {
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB) VALUES (100000, '4114', '000001', 'PROPRIETAIRE')",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<5000) "
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB) SELECT i, '4113', printf('%06d', i), 'LOCATAIRE ' || printf('%05d', i) FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<5000) "
            "INSERT INTO BAILFERM (NUM, NOBAIL, NUMLOC, NUMPROP, NINI, PERFACT, MOISFACT, TERMINE) "
            "SELECT i, printf('%05d', i), i, 100000, i % 5 <> 0, 3, '03/06/09/12', 0 FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<5000), c(code, mt) AS "
            "(VALUES ('F', 250), ('T', 40), ('H', 12)) "
            "INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, LIB, QT, PRIX, MT, ORI) SELECT i, '202603', code, 'LIGNE ' || code, 0.25, 1000, mt, 1 "
            "FROM n, c",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<5000), p(periode) AS "
            "(VALUES ('202406'), ('202409'), ('202412'), ('202503'), ('202506'), ('202509'), ('202512'), ('202603')) "
            "INSERT INTO APPELSFERM (NUMBAIL, PERIODE, CODE, LIB, MT, ORI, ORDRE) "
            "SELECT i, periode, 'F', 'FERMAGE ' || periode, 302, 1, 1 FROM n, p",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<200000) "
            "INSERT INTO ECR (NOECR, NUMCPT, MT, NUMLF, DEV) SELECT i, 1 + (i % 40000) / 8, 60, 1 + i % 40000, 0 FROM n",
        };
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        for (const char* sql : fill)
            sqlite3_exec(raw, sql, nullptr, nullptr, nullptr);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return made;
    }();
    return path;
}

platform::db::Database& Year()
{
    static platform::db::Database year = [] {
        platform::db::Database opened = platform::db::Database::Open(YearPath());
        kvb::InstallMainDb(opened);
        kvb::LoadParamLoyers();
        return opened;
    }();
    return year;
}

void BM_FarmListing_Layer(benchmark::State& state)
{
    Year();
    for (auto _ : state) {
        const QList<kvb::farm::FarmListingLine> lines =
            kvb::farm::FarmInvoiceListingLines(QStringLiteral("03/2026"), kvb::farm::FarmListingSort::Tenant, kvb::farm::FarmListingFilter::All);
        benchmark::DoNotOptimize(lines.size());
    }
}

struct Query {
    sqlite3_stmt* stmt;
    Query(sqlite3* raw, const char* sql) : stmt(kvbbench::PrepareRaw(raw, sql)) {}
    ~Query() { sqlite3_finalize(stmt); }
    bool next() { return sqlite3_step(stmt) == SQLITE_ROW; }
    double number(int column) const { return sqlite3_column_double(stmt, column); }
    std::string text(int column) const { return reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)); }
};

double Cents(double amount)
{
    return std::round(amount * 100) / 100;
}

// The leases in the listing's order and the same grouped sums, put together in plain maps.
void BM_FarmListing_Raw(benchmark::State& state)
{
    Year();
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    for (auto _ : state) {
        std::unordered_map<int, std::map<std::string, double>> invoices;
        Query lines(raw, "SELECT NUMBAIL, CODE, SUM(MT) FROM FACTFERM WHERE PERIODE='202603' GROUP BY NUMBAIL, CODE");
        while (lines.next())
            invoices[int(lines.number(0))][lines.text(1)] = lines.number(2);
        std::unordered_map<int, std::vector<std::pair<int, double>>> calls;
        Query earlier(raw, "SELECT NUMBAIL, NUM, MT FROM APPELSFERM WHERE PERIODE<'202603' ORDER BY NUMBAIL, PERIODE, NUM");
        while (earlier.next())
            calls[int(earlier.number(0))].push_back({int(earlier.number(1)), earlier.number(2)});
        std::map<std::pair<int, int>, double> paid;
        Query payments(raw, "SELECT NUMCPT, NUMLF, DEV, SUM(MT) FROM ECR WHERE NUMLF IN (SELECT NUM FROM APPELSFERM WHERE "
                            "PERIODE<'202603') GROUP BY NUMCPT, NUMLF, DEV");
        while (payments.next())
            paid[{int(payments.number(0)), int(payments.number(1))}] += payments.number(3);
        double total = 0;
        Query leases(raw, "SELECT BAILFERM.NUM, NUMLOC, NOBAIL, CPT.NCPT, CPT.LIB FROM BAILFERM, CPT WHERE NUMLOC=CPT.NUM "
                          "ORDER BY CPT.LIB, NOBAIL");
        while (leases.next()) {
            const int lease = int(leases.number(0));
            const int tenant = int(leases.number(1));
            double sum = 0;
            for (const auto& [code, mt] : invoices[lease])
                sum += mt;
            for (const auto& [call, mt] : calls[lease])
                sum += Cents(mt - paid[{tenant, call}]);
            total += sum;
        }
        benchmark::DoNotOptimize(total);
    }
    sqlite3_close(raw);
}

// The duplicates of an earlier period: no invoice computed, one letter per lease.
void BM_FarmDuplicates_Layer(benchmark::State& state)
{
    Year();
    kvb::farm::FarmInvoicingOptions options;
    options.period = QStringLiteral("03/2026");
    for (auto _ : state) {
        state.PauseTiming();
        platform::ui::ScriptedDialogs dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, QStringLiteral("duplicatas"));
        platform::ui::ScopedDialogService installed(dialogs);
        // The run takes the leases of the invoice file: the first 2,000 only.
        Year().Execute(QStringLiteral("UPDATE BAILFERM SET TERMINE=1 WHERE NUM>?"), {benchLetters});
        state.ResumeTiming();
        const kvb::farm::FarmInvoicingResult result = kvb::farm::RunFarmInvoicing(options, {});
        state.PauseTiming();
        if (result.letters != benchLetters)
            state.SkipWithError("the duplicates run did not make every letter");
        Year().Execute(QStringLiteral("UPDATE BAILFERM SET TERMINE=0"));
        state.ResumeTiming();
    }
}

BENCHMARK(BM_FarmListing_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_FarmListing_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_FarmDuplicates_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::ProgramFolders::setWork(kvbbench::BenchFolder().path());
    platform::ProgramFolders::setData(kvbbench::BenchFolder().path());
    kvb::InstallProgramServices();
    kvb::SetOccLockFilePath(kvbbench::BenchFolder().filePath("KVB.OCC"));
    kvb::OpenOccLockFile();
    QDir().mkpath(kvbbench::BenchFolder().filePath("Gestion"));
    QFile letterhead(kvbbench::BenchFolder().filePath(QStringLiteral("Gestion/Entête vierge.rtf")));
    if (letterhead.open(QIODevice::WriteOnly))
        letterhead.write("{\\rtf1\\ansi {\\fonttbl}\\pard ETUDE\\par }");
    letterhead.close();
    return kvbbench::RunBenchmarks(argc, argv, kvbbench::MedianReporter::Clock::Wall, [](const kvbbench::MedianReporter& reporter) {
        kvbbench::PrintRatioTable(reporter,
                                  {{"Farm invoicing listing, 5,000 leases, two years of calls, 200,000 payment lines",
                                    "BM_FarmListing_Layer", "BM_FarmListing_Raw"}},
                                  "layer");
        const double run = reporter.Time("BM_FarmDuplicates_Layer");
        std::printf("Duplicates run of %d letters: %.0f %s, %.2f %s a letter\n", benchLetters, run,
                    reporter.Unit("BM_FarmDuplicates_Layer").c_str(), run / benchLetters, reporter.Unit("BM_FarmDuplicates_Layer").c_str());
    });
}
