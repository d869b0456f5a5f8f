// Letters beside the plainest way: 500 letters merged from a word-processor template through the
// merge-variable table and appended to one document, in one run as a mailing merges them (the
// variables kept in memory, the table written once at the end), beside raw SQLite writing every
// letter's rows of the variable table (its clearing and its seven variables) in one transaction, and
// beside the same fields replaced by plain string replacement and appended to a file; and a
// 40-page letter measured page by page, beside a plain QTextDocument laid out to the same page
// size. Prints each time and the ratio.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/workstation/posts/workstation.h"
#include "platform/db/files/database.h"
#include "print/letters/merge/fusionvars.h"
#include "print/letters/rtf/rtfoutput.h"
#include "print/render/renderrtf.h"
#include "print/render/rtfreader.h"
#include "schema/catalogue/newdatabase.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Times two jobs, merging letters and counting the pages of a long one, each against simpler code
// producing comparable work. The merge benchmarks share kTemplate and derive names and balances
// from the letter number, so the engine, the raw rows and the plain replacement handle the same
// values. The engine works through files in the bench folder and an installed main database, which
// SetUpDatabase prepares before the timed loop. After the runs, PrintRatios looks the times up by
// benchmark name and divides them.
constexpr int kLetters = 500;
constexpr int kPages = 40;
constexpr int kWidthTwips = 9000;
constexpr int kHeightTwips = 10875;

// The bracketed names are the merge fields; [TITRE] stands twice, so a merge has to replace every
// occurrence. The \'e9 is RTF's escape for the é of the ANSI code page.
const QByteArray kTemplate = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\info{\\title Lettre}}{\\pard\\f0\\fs20 [ETUDE-LOC], le [DATEC]"
                             "\\par [ADR1]\\par [ADR2]\\par [ADR5]\\par\\par [TITRE],\\par Le solde de votre compte est de "
                             "[SLD].\\par Veuillez agr\\'e9er, [TITRE], nos salutations.\\par }}";

// Opening with WriteOnly empties an existing file, so repeated runs start afresh. The QFile closes
// as the function returns, so the bytes are flushed before the caller uses the path.
QString WriteFile(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(kvbbench::BenchFolder().path()).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

void SetUpDatabase()
{
    // The benchmark function is entered again for each repetition, but the database must be
    // created and installed once, hence the flag. The new file is closed first and then reopened
    // for the installation.
    static bool done = false;
    if (done)
        return;
    done = true;
    const QString path = QDir(kvbbench::BenchFolder().path()).filePath(QStringLiteral("KVB.MDB"));
    kvb::CreateAccountingYearDb(path).Close();
    kvb::InstallMainDb(platform::db::Database::Open(path));
    kvb::Workstation().WorkstationNo = 1;
}

void BM_Merge500_Engine(benchmark::State& state)
{
    SetUpDatabase();
    const QString letterhead = WriteFile(QStringLiteral("Entête vierge.rtf"), kTemplate);
    const QString model = WriteFile(QStringLiteral("Lettre.rtf"), kTemplate);
    const QString work = QDir(kvbbench::BenchFolder().path()).filePath(QStringLiteral("tmp.rtf"));
    for (auto _ : state) {
        kvb::RtfOutputDoc doc;
        // The output document is opened and closed inside the timed loop, so one iteration covers
        // a whole mailing. The inner block ends the run object before CloseRtfDoc, which puts the
        // work of its destructor in the measured time too.
        kvb::OpenRtfOutput(doc);
        {
            // A mailing holds one run for its letters, as the letters' windows do.
            const kvb::FusionLetterWrites run;
            for (int n = 1; n <= kLetters; ++n) {
                const kvb::FusionLetterWrites writes;
                // Clearing comes before the new values, so no variable of the previous letter
                // carries over into this one.
                kvb::ClearFusionVars();
                kvb::SetFusionVar(QStringLiteral("ADR1"), QStringLiteral("M. CLIENT %1").arg(n));
                kvb::SetFusionVar(QStringLiteral("ADR2"), QStringLiteral("%1 rue Haute").arg(n));
                kvb::SetFusionVar(QStringLiteral("ADR5"), QStringLiteral("69003 LYON"));
                kvb::SetFusionVar(QStringLiteral("TITRE"), QStringLiteral("Monsieur"));
                // The balance follows the letter number: letter 3 shows 21,00 EUR. The other two
                // merge benchmarks use the same formula.
                kvb::SetFusionVar(QStringLiteral("SLD"), QStringLiteral("%1,00 EUR").arg(n * 7));
                // The merged letter goes through one work file, so it must be appended before the
                // next turn merges into the same path.
                kvb::MergeRtfLetterhead(letterhead, model, work, false);
                kvb::AppendRtfLetter(doc, work, n);
            }
        }
        kvb::CloseRtfDoc(doc);
    }
}

// The rows the merge leaves in the variable table, written straight: per letter, the workstation's
// rows cleared and its seven variables added.
void BM_Merge500_RawFusion(benchmark::State& state)
{
    const QString path = QDir(kvbbench::BenchFolder().path()).filePath(QStringLiteral("RAW.MDB"));
    // The file is created by the first repetition and reused by the later ones. It is separate
    // from KVB.MDB, which the engine benchmark installs as main database.
    if (!QFile::exists(path))
        kvb::CreateAccountingYearDb(path).Close();
    sqlite3* raw = kvbbench::OpenRaw(path);
    sqlite3_stmt* clear = kvbbench::PrepareRaw(raw, "DELETE FROM FUSION WHERE USER=1 OR USER=0");
    sqlite3_stmt* insert = kvbbench::PrepareRaw(raw, "INSERT INTO FUSION (VAR, TXT, USER) VALUES (?, ?, 1)");
    for (auto _ : state) {
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        for (int n = 1; n <= kLetters; ++n) {
            // The delete covers USER 1, the value the insert writes, so after each letter the
            // table holds that letter's seven rows and none of user 1's older ones.
            kvbbench::StepRaw(raw, clear);
            const QByteArray vars[][2] = {{"ADR1", "M. CLIENT " + QByteArray::number(n)},
                                          {"ADR2", QByteArray::number(n) + " rue Haute"},
                                          {"ADR5", "69003 LYON"},
                                          {"TITRE", "Monsieur"},
                                          {"SLD", QByteArray::number(n * 7) + ",00 EUR"},
                                          {"DEV1", "EUR"},
                                          {"DEV2", "FRF"}};
            for (const auto& [name, text] : vars) {
                // SQLITE_STATIC makes SQLite keep the pointer without copying the text. This holds
                // because vars outlives the step below, and both parameters are bound again before
                // the next one.
                sqlite3_bind_text(insert, 1, name.constData(), int(name.size()), SQLITE_STATIC);
                sqlite3_bind_text(insert, 2, text.constData(), int(text.size()), SQLITE_STATIC);
                // StepRaw gives a message when the insert is refused; stopping there keeps a
                // failed run from passing for a fast one.
                if (const char* refused = kvbbench::StepRaw(raw, insert))
                    qFatal("%s", refused);
            }
        }
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(clear);
    sqlite3_finalize(insert);
    sqlite3_close(raw);
}

void BM_Merge500_Plain(benchmark::State& state)
{
    for (auto _ : state) {
        // The file is declared inside the iteration, so its closing and last flush are timed as
        // well.
        QFile out(QDir(kvbbench::BenchFolder().path()).filePath(QStringLiteral("plain.rtf")));
        out.open(QIODevice::WriteOnly);
        for (int n = 1; n <= kLetters; ++n) {
            // The copy shares the template's bytes until the first replacement detaches it, which
            // leaves kTemplate intact for the next letter.
            QByteArray letter = kTemplate;
            letter.replace("[ADR1]", QStringLiteral("M. CLIENT %1").arg(n).toLatin1())
                .replace("[ADR2]", QStringLiteral("%1 rue Haute").arg(n).toLatin1())
                .replace("[ADR5]", "69003 LYON")
                .replace("[TITRE]", "Monsieur")
                .replace("[SLD]", QByteArray::number(n * 7) + ",00 EUR");
            // The page break goes in front of each letter but the first, so the output does not
            // start with an empty page.
            out.write(n > 1 ? "\\page " + letter : letter);
        }
    }
}

QByteArray LongLetter()
{
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    // 40 pages of 45 paragraphs make 1,800 lines. The page height of 10875 twips is 543.75 points,
    // about 12 points a line for the 10-point text that \fs20 sets.
    for (int n = 0; n < kPages * 45; ++n)
        rtf += "Ligne " + QByteArray::number(n) + " d'un long courrier de l'\\'e9tude, qui tient sur sa ligne.\\par ";
    return rtf + "}";
}

void BM_Measure40_Engine(benchmark::State& state)
{
    const QByteArray rtf = LongLetter();
    for (auto _ : state)
        benchmark::DoNotOptimize(kvb::RtfPageStarts(rtf, kWidthTwips, kHeightTwips).size());
}

void BM_Measure40_Plain(benchmark::State& state)
{
    const QByteArray rtf = LongLetter();
    for (auto _ : state) {
        QTextDocument document;
        kvb::ReadRtfDocument(rtf, document);
        document.setTextWidth(kWidthTwips);
        document.setPageSize(QSizeF(kWidthTwips, kHeightTwips));
        // Asking for the page count makes Qt lay the document out; reading the RTF is also inside
        // the loop, so both are timed.
        benchmark::DoNotOptimize(document.pageCount());
    }
}

// One iteration already covers the whole job, so three repetitions of a single run give three
// times per benchmark. The function names are also the keys PrintRatios looks up.
BENCHMARK(BM_Merge500_Engine)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Merge500_RawFusion)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Merge500_Plain)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Measure40_Engine)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Measure40_Plain)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void PrintRatios(const kvbbench::MedianReporter& reporter)
{
    const auto line = [](const char* label, double ours, double theirs) {
        // A missing or zero time on the other side prints a ratio of 0.00 instead of dividing by
        // zero; 300 ms against 100 ms prints 3.00.
        std::printf("%-28s %10.1f ms %10.1f ms  ratio %.2f\n", label, ours, theirs, theirs > 0 ? ours / theirs : 0.0);
    };
    const double merged = reporter.Time("BM_Merge500_Engine");
    const double rawRows = reporter.Time("BM_Merge500_RawFusion");
    const double plain = reporter.Time("BM_Merge500_Plain");
    std::printf("\n%-28s %13s %13s\n", "case (wall)", "engine", "raw side");
    line("500 letters merged", merged, plain);
    line("  beside raw variable rows", merged, rawRows);
    // The engine both keeps the variables and produces the text, so its time is also set against
    // the sum of the two simpler runs.
    line("  beside raw rows + plain", merged, rawRows + plain);
    line("40 pages measured", reporter.Time("BM_Measure40_Engine"), reporter.Time("BM_Measure40_Plain"));
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is built, so the variable must be
    // set before that. A value already given by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return kvbbench::RunBenchmarks(argc, argv, kvbbench::MedianReporter::Clock::Wall, PrintRatios);
}
