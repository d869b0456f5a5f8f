// The statistics per notary on the fee benches' year, its notes spread over twenty notaries and fifty
// templates: every entry's figures (the twenty notaries, the notes without reference and everybody)
// read as the print reads them, beside raw SQLite running the same grouped reads on the same file.
#include "bench/benchrunner.h"
#include "bench/feenotesyear.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "fees/statistics/notarystatistics.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace db = platform::db;

namespace {

// The file is made and its notes spread over the notaries once, on the first call; later calls
// return the stored path. Both cases come through here, so they read the same rows.
const QString& Path()
{
    static const QString path = [] {
        const QString made = kvbbench::FeeNotesBenchYear().path;
        kvbbench::SpreadStatPersons(made);
        return made;
    }();
    return path;
}

// Opened once and kept as the main database for the rest of the process. The notary codes are
// written to the preferences after the installation, and the clerk preference is emptied, leaving
// the notaries as the only persons set here.
db::Database& Year()
{
    static db::Database year = [] {
        db::Database opened = db::Database::Open(Path());
        kvb::InstallMainDb(opened);
        kvb::WritePref(kvb::Pref::RefNotaire, kvbbench::StatNotaryCodes());
        kvb::WritePref(kvb::Pref::RefClerc, QString());
        return opened;
    }();
    return year;
}

void BM_StatNotaire_Layer(benchmark::State& state)
{
    // Called ahead of the loop so that making and opening the file stays out of the measured time.
    Year();
    const kvb::StatNotairePeriod period{QDate(2024, 1, 1), QDate(2024, 12, 31)};
    for (auto _ : state) {
        const kvb::StatNotaireEntries entries = kvb::ReadStatNotaireEntries(true);
        benchmark::DoNotOptimize(kvb::ReadStatNotaireTemplates().size());
        // One flag per entry already read, telling whether its total was other than zero. Entry
        // i's condition is built from the flags of entries 0 to i-1, so the entries must be read
        // in order and each flag pushed before the next condition is asked for.
        std::vector<bool> counted;
        for (qsizetype i = 0; i < entries.codes.size(); ++i) {
            const kvb::StatNotaireFigures figures =
                kvb::ReadStatNotaireFigures(kvb::StatNotaireEntryCondition(entries, i, counted), period, true);
            counted.push_back(figures.total() != 0);
        }
    }
}

// Runs one read to its end and folds column 2 and the length of column 0 into a number, so that
// each row is really fetched. The sum is no figure of the statistics. A query passed here needs
// three columns, hence the constant zeros in the reads that have fewer.
double RawGrouped(sqlite3* raw, const std::string& sql, const std::vector<std::string>& patterns)
{
    sqlite3_stmt* statement = kvbbench::PrepareRaw(raw, sql.c_str());
    int index = 0;
    // SQLite numbers its parameters from 1, so the index is raised before each bind; the patterns
    // must come in the order of the question marks.
    for (const std::string& pattern : patterns)
        sqlite3_bind_text(statement, ++index, pattern.c_str(), -1, SQLITE_TRANSIENT);
    double total = 0;
    while (sqlite3_step(statement) == SQLITE_ROW)
        total += sqlite3_column_double(statement, 2) + sqlite3_column_bytes(statement, 0);
    sqlite3_finalize(statement);
    return total;
}

// The same reads: the templates, then per entry the sums by template and account and the notes with
// their deed dates.
void BM_StatNotaire_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(Path());
    // Dates are compared as ISO text, which sorts like the dates themselves. The bounds are those
    // of the layer's period, and the leading AND lets the text follow a condition.
    const std::string period = " AND DATEKVB>='2024-01-01' AND DATEKVB<='2024-12-31'";
    for (auto _ : state) {
        RawGrouped(raw, "SELECT CANEVAS, 0, 0 FROM TAXE GROUP BY CANEVAS ORDER BY CANEVAS", {});
        std::vector<std::pair<std::string, std::vector<std::string>>> entries;
        // The bracket opened here is closed only after the last pattern has been added below.
        std::string all = "(REF='' OR REF IS NULL";
        std::vector<std::string> allPatterns;
        for (int i = 0; i < kvbbench::kStatNotaries; ++i) {
            char code[16];
            // The doubled percent sign leaves one in the pattern: 7 gives "N07/%", which finds the
            // references starting with "N07/".
            std::snprintf(code, sizeof code, "N%02d/%%", i);
            entries.push_back({"REF LIKE ?", {code}});
            all += " OR REF LIKE ?";
            allPatterns.push_back(code);
        }
        entries.push_back({"(REF='' OR REF IS NULL)", {}});
        all += " OR REF LIKE ?)";
        allPatterns.push_back("/%");
        entries.push_back({all, allPatterns});
        for (const auto& [condition, patterns] : entries) {
            // Accounts are text, and the cast keeps their leading number: "70610000" passes the
            // limit, while "4110-000001" counts as 4110 and drops out.
            benchmark::DoNotOptimize(RawGrouped(
                raw,
                "SELECT CANEVAS, LIGNES_TAXE.CPT, SUM(MT) FROM TAXE,LIGNES_TAXE WHERE MT<>0 AND TAXE.NUM IN (SELECT NUM FROM TAXE WHERE "
                    + condition + ") AND LIGNES_TAXE.NUMJTX=TAXE.NUM" + period
                    + " GROUP BY CANEVAS, LIGNES_TAXE.CPT HAVING CAST(LIGNES_TAXE.CPT AS REAL)>100000",
                patterns));
            // EXISTS gives one row per note, however many of its lines match, where a join would
            // repeat the note.
            benchmark::DoNotOptimize(RawGrouped(
                raw,
                "SELECT CANEVAS, DATE, 0 FROM TAXE WHERE " + condition
                    + " AND EXISTS (SELECT 1 FROM LIGNES_TAXE WHERE LIGNES_TAXE.NUMJTX=TAXE.NUM AND MT<>0" + period
                    + " AND CAST(LIGNES_TAXE.CPT AS REAL)>=100000)",
                patterns));
        }
    }
    sqlite3_close(raw);
}

BENCHMARK(BM_StatNotaire_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_StatNotaire_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when the application object is built, so this has to be set first; no
    // display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv, {{"StatNotaire", "BM_StatNotaire_Layer", "BM_StatNotaire_Raw"}});
}
