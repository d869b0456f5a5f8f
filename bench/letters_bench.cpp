// Letters beside the plainest way: 500 letters merged from a word-processor template through the
// merge-variable table and appended to one document, beside the same fields replaced by plain
// string replacement and appended to a file; and a 40-page letter measured page by page, beside
// a plain QTextDocument laid out to the same page size. Prints each time and the ratio.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "core/records/maindb.h"
#include "core/workstation/workstation.h"
#include "platform/db/database.h"
#include "print/letters/fusionvars.h"
#include "print/letters/rtfoutput.h"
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

constexpr int kLetters = 500;
constexpr int kPages = 40;
constexpr int kWidthTwips = 9000;
constexpr int kHeightTwips = 10875;

const QByteArray kTemplate = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\info{\\title Lettre}}{\\pard\\f0\\fs20 [ETUDE-LOC], le [DATEC]"
                             "\\par [ADR1]\\par [ADR2]\\par [ADR5]\\par\\par [TITRE],\\par Le solde de votre compte est de "
                             "[SLD].\\par Veuillez agr\\'e9er, [TITRE], nos salutations.\\par }}";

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
        kvb::OpenRtfOutput(doc);
        for (int n = 1; n <= kLetters; ++n) {
            const kvb::FusionLetterWrites writes;
            kvb::ClearFusionVars();
            kvb::SetFusionVar(QStringLiteral("ADR1"), QStringLiteral("M. CLIENT %1").arg(n));
            kvb::SetFusionVar(QStringLiteral("ADR2"), QStringLiteral("%1 rue Haute").arg(n));
            kvb::SetFusionVar(QStringLiteral("ADR5"), QStringLiteral("69003 LYON"));
            kvb::SetFusionVar(QStringLiteral("TITRE"), QStringLiteral("Monsieur"));
            kvb::SetFusionVar(QStringLiteral("SLD"), QStringLiteral("%1,00 EUR").arg(n * 7));
            kvb::MergeRtfLetterhead(letterhead, model, work, false);
            kvb::AppendRtfLetter(doc, work, n);
        }
        kvb::CloseRtfDoc(doc);
    }
}

void BM_Merge500_Plain(benchmark::State& state)
{
    for (auto _ : state) {
        QFile out(QDir(kvbbench::BenchFolder().path()).filePath(QStringLiteral("plain.rtf")));
        out.open(QIODevice::WriteOnly);
        for (int n = 1; n <= kLetters; ++n) {
            QByteArray letter = kTemplate;
            letter.replace("[ADR1]", QStringLiteral("M. CLIENT %1").arg(n).toLatin1())
                .replace("[ADR2]", QStringLiteral("%1 rue Haute").arg(n).toLatin1())
                .replace("[ADR5]", "69003 LYON")
                .replace("[TITRE]", "Monsieur")
                .replace("[SLD]", QByteArray::number(n * 7) + ",00 EUR");
            out.write(n > 1 ? "\\page " + letter : letter);
        }
    }
}

QByteArray LongLetter()
{
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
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
        benchmark::DoNotOptimize(document.pageCount());
    }
}

BENCHMARK(BM_Merge500_Engine)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Merge500_Plain)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Measure40_Engine)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Measure40_Plain)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void PrintRatios(const kvbbench::MedianReporter& reporter)
{
    const auto line = [&](const char* label, const char* engine, const char* plain) {
        const double ours = reporter.Time(engine);
        const double theirs = reporter.Time(plain);
        std::printf("%-28s %10.1f ms %10.1f ms  ratio %.2f\n", label, ours, theirs, theirs > 0 ? ours / theirs : 0.0);
    };
    std::printf("\n%-28s %13s %13s\n", "case (wall)", "engine", "plain");
    line("500 letters merged", "BM_Merge500_Engine", "BM_Merge500_Plain");
    line("40 pages measured", "BM_Measure40_Engine", "BM_Measure40_Plain");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return kvbbench::RunBenchmarks(argc, argv, kvbbench::MedianReporter::Clock::Wall, PrintRatios);
}
