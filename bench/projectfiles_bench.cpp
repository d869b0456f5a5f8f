// The projects folder of 5,000 ".pro" files: the listing the template and project file dialog
// shows (AskCanevasProjetFile) and the rebuild of the project index (RebuildProjetTable), beside a
// plain folder listing and the same listing with each file's header read up to "***"; and the
// project list print ("Imprimer la liste...") that reads every file whole, beside a raw read of
// the files.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/reportyear.h"
#include "core/records/year/maindb.h"
#include "core/records/feenotes/projectindex.h"
#include "fees/print/templates/canevaslistprint.h"
#include "fees/templateedit/document/canevasdocument.h"
#include "fees/templateedit/document/canevasfiles.h"
#include "platform/db/files/database.h"
#include "platform/os/paths/programfolders.h"
#include "print/job/printjob.h"
#include "schema/catalogue/newdatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace db = platform::db;

namespace {

// BM_Projets_DialogListing checks its result against this count, and the labels in main spell the
// number out, so they must be changed with it.
constexpr int kProjects = 5000;

// The year and its projects folder, each project with a full header and a few lines.
const QString& YearPath()
{
    // Built on the first call and kept for the process. Each case calls this before its timed
    // loop, so writing the files is never part of a measurement.
    static const QString path = [] {
        platform::ProgramFolders::setData(kvbbench::BenchFolder().path());
        const QString made = kvbbench::BenchFolder().filePath("KVB.MDB");
        // Closed at once: the file only has to exist here, and the cases that need the year open
        // it themselves.
        kvb::CreateAccountingYearDb(made).Close();
        QDir(kvbbench::BenchFolder().path()).mkpath("Projets");
        for (int i = 0; i < kProjects; ++i) {
            // Five digits with leading zeros make name order the same as number order: project 42
            // is PROJET00042.pro.
            QFile file(kvbbench::BenchFolder().filePath(QStringLiteral("Projets/PROJET%1.pro").arg(i, 5, 10, QLatin1Char('0'))));
            file.open(QIODevice::WriteOnly);
            // Both %1 marks, in REF and OBJET, take the project number from the first arg call.
            // NUMCLI takes i % 300, so clients repeat: project 301 belongs to client 1 again. The
            // "***" line closes the header and is where BM_Projets_PlainHeaders stops reading.
            file.write(QStringLiteral("REF=R%1\r\nDATE=15/03/2024\r\nDECRET=0\r\nCANEVAS=VENTE\r\nHYPO=0001\r\nTVA=0\r\nTXTVA=0\r\n"
                                      "OBJET=Vente %1\r\nDESC=\r\nADR1=M. DUPONT\r\nADR2=\r\nADR3=\r\nADR4=\r\nCP=75001\r\nLOC=PARIS\r\n"
                                      "PROV=\r\nNOTES=\r\nART4=\r\nCHECK_NOTES=0\r\nNUMCLI=%2\r\nCHECK_EMOLREM=0\r\nCHECK_NOT2=0\r\n"
                                      "TAXEREN=01/04/2024\r\n***\r\nDEC=,\r\nSEP= \r\n'P.pro\r\n'\r\nEXIT=GOTO445\r\n"
                                      "44230000.Timbres;;;;;;;;;\r\n70620000.Vente;100 000;TI/1;S1;1;1 200,00;20 UV;;;\r\n"
                                      "44566000.TVA;TOT706;;;;240,00;;;;\r\n")
                           .arg(i)
                           .arg(i % 300)
                           .toLatin1());
        }
        return made;
    }();
    return path;
}

void BM_Projets_DialogListing(benchmark::State& state)
{
    db::Database year = db::Database::Open(YearPath());
    // The year is installed as the main database for the kvb calls, then forgotten before it is
    // closed, so that no closed database stays installed for the next case.
    kvb::InstallMainDb(year);
    for (auto _ : state) {
        const QStringList names = kvb::ListCanevasNames(kvb::ProjetsFolder(), QStringLiteral("*.pro"));
        // An incomplete listing would make the comparison meaningless, so the case reports an
        // error. SkipWithError does not leave the loop by itself, hence the break; the clean-up
        // below still runs.
        if (names.size() != kProjects) {
            state.SkipWithError("la liste n'a pas tous les projets");
            break;
        }
    }
    kvb::ForgetMainDb();
    year.Close();
}

void BM_Projets_Rebuild(benchmark::State& state)
{
    db::Database year = db::Database::Open(YearPath());
    kvb::InstallMainDb(year);
    // From the second iteration on, the index is rebuilt over the result of the previous one, so
    // most of the time measured is that of a refresh, not of a first fill.
    for (auto _ : state)
        kvb::RebuildProjetTable();
    kvb::ForgetMainDb();
    year.Close();
}

// Gives bare file names, sorted without regard to case; callers put "Projets/" in front to open
// them. The directory is read afresh on each call, so its cost counts in every case that loops
// over it.
QStringList PlainListing()
{
    return QDir(kvbbench::BenchFolder().filePath("Projets")).entryList({QStringLiteral("*.pro")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

void BM_Projets_PlainListing(benchmark::State& state)
{
    // Called only for its effect of creating the files; the path itself is not needed.
    YearPath();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainListing().size());
}

void BM_Projets_PlainHeaders(benchmark::State& state)
{
    YearPath();
    for (auto _ : state) {
        // The count gives the reading a result to hand to DoNotOptimize, so the work cannot be
        // dropped.
        qsizetype keys = 0;
        for (const QString& name : PlainListing()) {
            QFile file(kvbbench::BenchFolder().filePath(QStringLiteral("Projets/") + name));
            file.open(QIODevice::ReadOnly);
            while (!file.atEnd()) {
                // Trimming removes the "\r\n", without which the comparison with "***" would never
                // match. A file with no such line is read to its end.
                const QByteArray line = file.readLine().trimmed();
                if (line == "***")
                    break;
                // Adds 1 when the line has an equals sign after at least one character: "REF=R1"
                // finds it at 3 and counts, while a line starting with "=" does not.
                keys += line.indexOf('=') > 0;
            }
        }
        benchmark::DoNotOptimize(keys);
    }
}

// "Imprimer la liste..." with its amounts: every project read (header, line totals, CRPCEN base)
// and drawn into the print job.
void BM_Projets_ListPrint(benchmark::State& state)
{
    // Built before the loop and alive until the function returns, so neither its set-up nor its
    // release is timed.
    const kvbbench::ReportYear year(YearPath());
    const kvb::CanevasListRequest request{.projects = true, .folder = kvb::ProjetsFolder(), .amounts = true};
    for (auto _ : state) {
        kvb::OpenPrintJob(QStringLiteral("Liste des PROJETS"));
        // Three steps in one: the names are listed, their files read, and the rows drawn into the
        // open job. All three are timed, along with opening and closing the job.
        const bool printed = kvb::DrawCanevasList(request, kvb::ReadCanevasList(request, kvb::CanevasListNames(request)));
        // Closed before the result is looked at, so a failed drawing does not leave the job open.
        kvb::ClosePrintJob();
        if (!printed) {
            state.SkipWithError("la liste n'a rien imprimé");
            break;
        }
    }
}

// Its reading alone: every project's header, line totals and CRPCEN base.
void BM_Projets_ListRead(benchmark::State& state)
{
    const kvbbench::ReportYear year(YearPath());
    const kvb::CanevasListRequest request{.projects = true, .folder = kvb::ProjetsFolder(), .amounts = true};
    // Same request and same reading as BM_Projets_ListPrint, without the job, so the difference
    // between the two is the cost of drawing. Listing the names is still included.
    for (auto _ : state)
        benchmark::DoNotOptimize(kvb::ReadCanevasList(request, kvb::CanevasListNames(request)).size());
}

// Each project file read whole and split into its lines.
void BM_Projets_PlainFiles(benchmark::State& state)
{
    YearPath();
    for (auto _ : state) {
        qsizetype lines = 0;
        for (const QString& name : PlainListing()) {
            QFile file(kvbbench::BenchFolder().filePath(QStringLiteral("Projets/") + name));
            file.open(QIODevice::ReadOnly);
            // Decoding and splitting are part of the measured work. A file that ends in "\r\n"
            // yields one last empty piece, which is counted too: "a\r\nb\r\n" gives 3.
            lines += QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n")).size();
        }
        benchmark::DoNotOptimize(lines);
    }
}

// With no fixed iteration count the library picks one from the speed of the case, and the whole is
// then repeated three times.
BENCHMARK(BM_Projets_DialogListing)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Projets_PlainListing)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Projets_Rebuild)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Projets_PlainHeaders)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Projets_ListPrint)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Projets_ListRead)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Projets_PlainFiles)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Each row holds a label, our case and its plain counterpart, matched by registered name. The
    // last two rows share BM_Projets_PlainFiles, so printing and reading alone are set against the
    // same raw read.
    return kvbbench::RunComparisons(argc, argv,
                                    {{"Liste du dialogue, 5000 projets", "BM_Projets_DialogListing", "BM_Projets_PlainListing"},
                                     {"RebuildProjetTable, 5000 projets", "BM_Projets_Rebuild", "BM_Projets_PlainHeaders"},
                                     {"Imprimer la liste..., 5000 projets", "BM_Projets_ListPrint", "BM_Projets_PlainFiles"},
                                     {"Imprimer la liste..., lecture seule", "BM_Projets_ListRead", "BM_Projets_PlainFiles"}},
                                    kvbbench::MedianReporter::Clock::Wall, "ours");
}
