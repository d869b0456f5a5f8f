// A page-layout page of 200 items (50 frames, 50 lines, 100 texts of which half print annex
// values) played into a job by the engine, beside the same 200 records written straight with the
// job writers. Prints pages per second for each and the ratio; reading the file and resolving the
// codes should keep the engine within a small factor of the plain writes.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "platform/os/paths/programfolders.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"
#include "print/job/format/printjobwriters.h"
#include "print/pagelayout/pagelayout.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "print/render/printfonts.h"
#include "tests/print/pagelayoutwriter.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>

namespace {

// A run is 100 pages. The 50 rows each give one frame, one line and two texts, hence the 200 items
// of a page.
constexpr int kPagesPerRun = 100;
constexpr int kRows = 50;

// Builds the one layout both cases print: the engine from its encoded file, the writers from the
// items themselves. Rows are 5 apart from 20 down, so the last one goes from 265 to 270.
kvb::PageLayoutFile BenchLayout()
{
    kvb::PageLayoutFile layout;
    layout.LayoutVersion = 2;
    for (int row = 0; row < kRows; ++row) {
        const float y = 20 + row * 5.0f;
        layout.Frames.append(kvbtest::LayoutBox(10, y, 190, 5));
        // For a line, the last two values are its end point and not a size: it runs down from
        // (120, y) to (120, y + 5). The writers' case reads Width and Height of lines in that way.
        layout.Lines.append(kvbtest::LayoutBox(120, y, 120, y + 5));
        // Each row adds a plain text, then a code such as "[1", so codes sit at the odd places of
        // Texts. The writers' case counts on this alternation.
        layout.Texts.append(kvbtest::LayoutText(12, y, 100, 5, QStringLiteral("Rubrique %1 du tableau").arg(row + 1), 8));
        layout.Texts.append(kvbtest::LayoutText(122, y, 70, 5, QStringLiteral("[%1").arg(row + 1), 8));
    }
    return layout;
}

// Prepares folders, fonts, values and the layout file once, however often the cases are run. The
// folders are set first, so that the later steps already find the benchmark's own.
void SetUpEngine()
{
    static const bool ready = [] {
        platform::ProgramFolders::setTemp(kvbbench::BenchFolder().path());
        platform::ProgramFolders::setData(kvbbench::BenchFolder().filePath(QStringLiteral("data")));
        platform::ProgramFolders::setWork(kvbbench::BenchFolder().filePath(QStringLiteral("KVB")));
        QDir().mkpath(kvbbench::BenchFolder().filePath(QStringLiteral("KVB")));
        QDir().mkpath(kvbbench::BenchFolder().filePath(QStringLiteral("data/Anx")));
        kvb::InitPrintJobPaths();
        kvb::InstallPrintFonts();
        // One value for each code of the layout: "[1" has 1234.5 to print and "[50" has 61725.
        for (int code = 1; code <= kRows; ++code)
            kvb::LayoutValues().AnnexValues[code] = code * 1234.5;
        kvbtest::WritePageLayout(kvbbench::BenchFolder().filePath(QStringLiteral("data/Anx/CSNP1.for")),
                                 kvbtest::EncodePageLayout(BenchLayout()));
        return true;
    }();
    benchmark::DoNotOptimize(ready);
}

void BM_Layout_Engine(benchmark::State& state)
{
    SetUpEngine();
    for (auto _ : state) {
        kvb::OpenPrintJob(QStringLiteral("Annexes"));
        for (int page = 0; page < kPagesPerRun; ++page) {
            kvb::NewPrintPage();
            kvb::PrintFondPage(QStringLiteral("CSNP1.for"));
            kvb::EndPrintPage();
        }
        kvb::ClosePrintJob();
    }
    // A rate is divided by processor time, the library's default, so it can differ from the table
    // of PrintPages, which is reckoned from wall time.
    state.counters["pages/s"] = benchmark::Counter(double(kPagesPerRun) * state.iterations(), benchmark::Counter::kIsRate);
}

// The same records with the writers alone: no file to read, no code to resolve.
void BM_Layout_Writers(benchmark::State& state)
{
    SetUpEngine();
    const kvb::PageLayoutFile layout = BenchLayout();
    // Multiplies by 3.78 and rounds to a whole number: 10 gives 37.8, so 38, and 200 gives 756.
    auto units = [](double mm) { return qint32(std::nearbyint(mm * 3.78)); };
    for (auto _ : state) {
        kvb::OpenPrintJob(QStringLiteral("Annexes"));
        for (int page = 0; page < kPagesPerRun; ++page) {
            kvb::NewPrintPage();
            for (const kvb::LayoutItem& f : layout.Frames)
                kvb::PrintJobFrame({units(f.X), units(f.Y), units(f.X + f.Width), units(f.Y + f.Height)});
            for (const kvb::LayoutItem& l : layout.Lines)
                kvb::PrintJobLine(units(l.X), units(l.Y), units(l.Width), units(l.Height));
            // Even places print their own text. Odd ones, the codes, print a fixed amount instead,
            // with 2 and not 0 as last argument, so no value is looked up or formatted here.
            for (int i = 0; i < layout.Texts.size(); ++i) {
                const kvb::LayoutItem& t = layout.Texts.at(i);
                kvb::PrintJobFont(t.FontName, t.FontSize, false, false, false);
                kvb::PrintJobText({units(t.X), units(t.Y), units(t.X + t.Width), units(t.Y + t.Height)},
                                  i % 2 == 0 ? t.Text : QStringLiteral("12 345,00"), i % 2 == 0 ? 0 : 2);
            }
            kvb::EndPrintPage();
        }
        kvb::ClosePrintJob();
    }
    state.counters["pages/s"] = benchmark::Counter(double(kPagesPerRun) * state.iterations(), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_Layout_Engine)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_Layout_Writers)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void PrintPages(const kvbbench::MedianReporter& reporter)
{
    // Turns the time of a run into pages per second: 250 ms for 100 pages gives 400. A time of
    // zero or less gives 0, which avoids the division and makes the ratio below be left out.
    const auto rate = [&](const char* name) {
        const double milliseconds = reporter.Time(name);
        return milliseconds <= 0 ? 0.0 : kPagesPerRun / (milliseconds / 1000.0);
    };
    const double engine = rate("BM_Layout_Engine");
    const double writers = rate("BM_Layout_Writers");
    std::printf("\n%-24s %12s\n", "case (wall)", "pages/s");
    std::printf("%-24s %12.0f\n", "layout file (engine)", engine);
    std::printf("%-24s %12.0f\n", "same records (writers)", writers);
    if (engine > 0)
        std::printf("%-24s %12.2f\n", "ratio writers/engine", writers / engine);
}

} // namespace

int main(int argc, char** argv)
{
    // A platform chosen in the environment is kept; offscreen is only the default. It must be set
    // before the application is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return kvbbench::RunBenchmarks(argc, argv, kvbbench::MedianReporter::Clock::Wall, PrintPages);
}
