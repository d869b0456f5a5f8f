// The DAS2 third-party codes of the year ("D2/", "DC/", "DH/" at the head of a posted label, or
// after "ANNUL"), collected over a year of 1,000,000 lines of which one in fifty carries a code;
// beside raw SQLite reading the same labels and collecting the same codes.
#include "bench/benchlinesyear.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/text/accounts/dastierscodes.h"
#include "platform/db/files/database.h"

#include <QApplication>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kYearLines = 1000000;

// The year of the history benchmarks, with codes written into one label in fifty.
const kvbbench::LinesYear& Year()
{
    // Filled once and shared by both cases; the first call, made before a timed loop, bears the
    // cost.
    static const kvbbench::LinesYear year = [] {
        const kvbbench::LinesYear made = kvbbench::MakeLinesYear(kYearLines, kYearLines / 50, 2000, false);
        sqlite3* raw = kvbbench::OpenRaw(made.path);
        sqlite3_exec(raw,
                     "UPDATE ECR SET LIBELLE = CASE NUM % 3 WHEN 0 THEN 'D2/T' || (NUM % 700) || ' HONORAIRES' "
                     "WHEN 1 THEN 'DC/C' || (NUM % 300) || ' COMMISSION' ELSE 'ANNUL ECR/DH/H' || (NUM % 90) END "
                     "WHERE NUM % 50 = 0",
                     nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return made;
    }();
    return year;
}

void BM_DasTiersCodes_Layer(benchmark::State& state)
{
    platform::db::Database year = platform::db::Database::Open(Year().path);
    // The two calls in the loop take no database, so the year must be installed before them.
    kvb::InstallMainDb(year);
    for (auto _ : state) {
        // Collecting comes first; the second call then hands over the codes.
        kvb::CollectDasTiersCodes();
        benchmark::DoNotOptimize(kvb::DasTiersCodes());
    }
    kvb::ForgetMainDb();
    year.Close();
}

void BM_DasTiersCodes_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(Year().path);
    // Each prefix is accepted in three places: at the head of the label, at the very end of an
    // "ANNUL" label, or between slashes inside one. A null AVANCE counts as 0, and the join drops
    // lines whose account is not in CPT. The order matters: it decides which codes are met before
    // the limit of 500 is reached.
    sqlite3_stmt* labels = kvbbench::PrepareRaw(
        raw, "SELECT LIBELLE FROM CPT, ECR WHERE (AVANCE=0 OR AVANCE IS NULL) AND CPT.NUM=ECR.NUMCPT AND ("
             "substr(LIBELLE,1,3)='D2/' OR LIBELLE LIKE 'ANNUL%D2/' OR LIBELLE LIKE 'ANNUL%/D2/%' OR "
             "substr(LIBELLE,1,3)='DC/' OR LIBELLE LIKE 'ANNUL%DC/' OR LIBELLE LIKE 'ANNUL%/DC/%' OR "
             "substr(LIBELLE,1,3)='DH/' OR LIBELLE LIKE 'ANNUL%DH/' OR LIBELLE LIKE 'ANNUL%/DH/%') "
             "AND NOECR>1 ORDER BY LIBELLE COLLATE JET, NOECR");
    const QStringList prefixes{QStringLiteral("D2/"), QStringLiteral("DC/"), QStringLiteral("DH/")};
    for (auto _ : state) {
        QStringList codes;
        // The limit is tested once per row, and the row just read is dropped when it is reached.
        // One label can hold several prefixes, so the list can end slightly above 500.
        while (sqlite3_step(labels) == SQLITE_ROW && codes.size() < 500) {
            const QString label = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(labels, 0)));
            for (const QString& prefix : prefixes) {
                const qsizetype at = label.indexOf(prefix);
                if (at < 0)
                    continue;
                // In "ANNUL ECR/DH/H50" the prefix is found at 10, so the code starts at 13 and is
                // "H50". Trimming first keeps a space after the slash from giving an empty first
                // word.
                const QString code = label.mid(at + prefix.size()).trimmed().section(QLatin1Char(' '), 0, 0);
                // A label that ends with its prefix has no code and adds nothing; a code already
                // met keeps its first place in the list.
                if (!code.isEmpty() && !codes.contains(code))
                    codes.append(code);
            }
        }
        // Also needed when the limit stopped the loop halfway through the rows: the next iteration
        // must start from the first label.
        sqlite3_reset(labels);
        benchmark::DoNotOptimize(codes.join(QLatin1Char('/')));
    }
    sqlite3_finalize(labels);
    sqlite3_close(raw);
}

// Registered under their function names, which the table in main repeats as text.
BENCHMARK(BM_DasTiersCodes_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_DasTiersCodes_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    // Set ahead of the QApplication, since the platform plugin is chosen during its construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv,
                                    {{"DAS2 third-party codes of a year of 1,000,000 lines", "BM_DasTiersCodes_Layer",
                                      "BM_DasTiersCodes_Raw"}});
}
