// The print engine beside plain QPainter: a 2,000-page ledger-like job (a header, 50 lines of
// three columns and a rule under each) written as a job file, then rendered to a vector PDF by
// the engine; the same pages drawn straight with QPainter into QPdfWriter. Prints pages per
// second for each and the ratio of their times; the goal is a ratio within 1.5.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/plainpdf.h"
#include "platform/os/paths/programfolders.h"
#include "print/output/pdfoutput.h"
#include "print/render/printfonts.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"
#include "print/job/format/printjobwriters.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace {

// Both the drawing loops and every pages-per-second figure use this count, and one benchmark
// iteration covers the whole job, so changing it keeps the rates right.
constexpr int kPages = 2000;
constexpr int kLines = 50;
constexpr int kLineHeight = 18;
// The 50 lines of 18 units run from 60 down to 960, clear of the title box, which ends at 30.
constexpr int kTop = 60;

QString LineDate(int page, int line)
{
    return QStringLiteral("%1/%2/2026").arg(line % 28 + 1, 2, 10, QChar(u'0')).arg(page % 12 + 1, 2, 10, QChar(u'0'));
}

// The number differs on each line of the job: page 1 starts at 50 and page 2000 ends at 100049. No
// two labels are the same text.
QString LineLabel(int page, int line)
{
    return QStringLiteral("Provision sur acte n° %1 - frais et débours").arg(page * kLines + line);
}

QString LineAmount(int page, int line)
{
    return QStringLiteral("%1,%2").arg((page * 37 + line * 11) % 100000).arg(line % 100, 2, 10, QChar(u'0'));
}

// The engine's job file of the ledger.
void WriteLedgerJob()
{
    using namespace kvb;
    OpenPrintJob(QStringLiteral("Grand livre 2026"));
    for (int page = 1; page <= kPages; ++page) {
        NewPrintPage();
        // The font holds for the texts that follow it, so each page switches twice, to the title
        // font and then to the body font. The QPainter case makes the same two switches, which
        // keeps the work comparable.
        PrintJobFont(QStringLiteral("Arial"), 12, true, false, false);
        PrintJobText({0, 0, 740, 30}, QStringLiteral("GRAND LIVRE - page %1").arg(page), PrintJobAlign::Centre);
        PrintJobFont(QStringLiteral("Courier New"), 9, false, false, false);
        for (int line = 0; line < kLines; ++line) {
            const int top = kTop + line * kLineHeight;
            // The box is left, top, right, bottom, not a width and height: the date ends at 90,
            // where the label begins.
            PrintJobText({5, top, 90, top + kLineHeight}, LineDate(page, line), PrintJobAlign::Left);
            PrintJobText({90, top, 560, top + kLineHeight}, LineLabel(page, line), PrintJobAlign::Left);
            PrintJobText({560, top, 735, top + kLineHeight}, LineAmount(page, line), PrintJobAlign::Right);
            PrintJobLine(0, top + kLineHeight, 740, top + kLineHeight);
        }
        EndPrintPage();
    }
    ClosePrintJob();
}

// Called first by each case, outside its timed loop, so any one of them can be run alone through a
// benchmark filter.
void SetUpEngine()
{
    // The static initialiser runs once per process, whichever case comes first; later calls find
    // it done and cost nothing.
    static const bool ready = [] {
        // The folders are set and created before the print paths are initialised and the first job
        // is written.
        platform::ProgramFolders::setTemp(kvbbench::BenchFolder().path());
        platform::ProgramFolders::setWork(kvbbench::BenchFolder().filePath(QStringLiteral("KVB")));
        QDir().mkpath(kvbbench::BenchFolder().filePath(QStringLiteral("KVB")));
        kvb::InitPrintJobPaths();
        kvb::InstallPrintFonts();
        // WritePrintJobPdf is handed no job, so one has to be written beforehand. Without this
        // call BM_Pdf_Engine would depend on BM_WriteJob_Engine having run.
        WriteLedgerJob();
        return true;
    }();
    benchmark::DoNotOptimize(ready);
}

void BM_WriteJob_Engine(benchmark::State& state)
{
    SetUpEngine();
    for (auto _ : state)
        WriteLedgerJob();
    // A rate counter is divided by the CPU time of the run unless real time is asked for, so this
    // figure can differ from the wall-time table that PrintPages prints.
    state.counters["pages/s"] = benchmark::Counter(double(kPages) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_Pdf_Engine(benchmark::State& state)
{
    SetUpEngine();
    const QString pdf = kvbbench::BenchFolder().filePath(QStringLiteral("engine.pdf"));
    // Only the rendering is timed. The job comes from SetUpEngine or from a later rewrite by
    // BM_WriteJob_Engine, and its pages are the same either way.
    for (auto _ : state)
        kvb::WritePrintJobPdf(pdf, true, 0, 0);
    state.counters["pages/s"] = benchmark::Counter(double(kPages) * state.iterations(), benchmark::Counter::kIsRate);
}

// The same pages with QPainter alone, at the engine's resolution and scale.
void BM_Pdf_QPainter(benchmark::State& state)
{
    // Needed here too although no job is read: it installs the print fonts, so both PDF cases draw
    // after the same font set-up.
    SetUpEngine();
    const QString pdf = kvbbench::BenchFolder().filePath(QStringLiteral("qpainter.pdf"));
    for (auto _ : state) {
        // Created inside the loop so that opening and finishing the file count in the time, as
        // they do in the engine's case. It is declared before the painter and so outlives it.
        QPdfWriter writer(pdf);
        kvbbench::SetUpPlainPdf(writer);
        QPainter painter(&writer);
        const auto rect = kvbbench::PlainPdfRect;
        QFont title(QStringLiteral("Arial"));
        title.setPointSize(12);
        title.setBold(true);
        QFont body(QStringLiteral("Courier New"));
        body.setPointSize(9);
        for (int page = 1; page <= kPages; ++page) {
            // The writer already has its first page when painting begins; a call for page 1 would
            // leave a blank sheet in front and make 2,001 pages.
            if (page > 1)
                writer.newPage();
            painter.setFont(title);
            painter.drawText(rect(0, 0, 740, 30), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                             QStringLiteral("GRAND LIVRE - page %1").arg(page));
            painter.setFont(body);
            for (int line = 0; line < kLines; ++line) {
                const int top = kTop + line * kLineHeight;
                const int flags = Qt::AlignVCenter | Qt::TextSingleLine;
                painter.drawText(rect(5, top, 90, top + kLineHeight), flags | Qt::AlignLeft, LineDate(page, line));
                painter.drawText(rect(90, top, 560, top + kLineHeight), flags | Qt::AlignLeft, LineLabel(page, line));
                painter.drawText(rect(560, top, 735, top + kLineHeight), flags | Qt::AlignRight,
                                 LineAmount(page, line));
                // The rule is scaled and rounded by hand because drawLine takes device
                // coordinates, while the texts go through rect.
                const int y = qRound((top + kLineHeight) * kvbbench::kPlainPdfScale);
                painter.drawLine(0, y, qRound(740 * kvbbench::kPlainPdfScale), y);
            }
        }
        // Ending the painter completes the document, so this belongs inside the timed loop and
        // must come before the writer is destroyed.
        painter.end();
    }
    state.counters["pages/s"] = benchmark::Counter(double(kPages) * state.iterations(), benchmark::Counter::kIsRate);
}

// One iteration already covers 2,000 pages. PrintPages looks these cases up by name, so renaming a
// function means changing its string there as well.
BENCHMARK(BM_WriteJob_Engine)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Pdf_Engine)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Pdf_QPainter)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// Pages per second of each case, by wall time: the PDF writer spends part of its time in the file
// system, which CPU time would hide.
void PrintPages(const kvbbench::MedianReporter& reporter)
{
    const auto rate = [&](const char* name) {
        const double milliseconds = reporter.Time(name);
        // A time of 4,000 ms gives 2000 / 4 = 500 pages per second. A case with no time yields 0
        // rather than a division by zero.
        return milliseconds <= 0 ? 0.0 : kPages / (milliseconds / 1000.0);
    };
    const double written = rate("BM_WriteJob_Engine");
    const double engine = rate("BM_Pdf_Engine");
    const double plain = rate("BM_Pdf_QPainter");
    std::printf("\n%-22s %12s\n", "case (wall)", "pages/s");
    std::printf("%-22s %12.0f\n", "job written", written);
    std::printf("%-22s %12.0f\n", "PDF by the engine", engine);
    std::printf("%-22s %12.0f\n", "PDF by QPainter", plain);
    // Rates are the inverse of times, so plain over engine is the engine's time over QPainter's:
    // 600 against 400 pages per second prints 1.50, meaning the engine takes half as long again.
    if (engine > 0)
        std::printf("%-22s %12.2f\n", "ratio engine/QPainter", plain / engine);
}

} // namespace

int main(int argc, char** argv)
{
    // A platform already chosen in the environment is kept. This has to come before the
    // application object, which loads the platform plugin as it is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return kvbbench::RunBenchmarks(argc, argv, kvbbench::MedianReporter::Clock::Wall, PrintPages);
}
