// The intake of the transfer requests the deed-drafting software leaves: 2,000 converted requests,
// 200 of them of a type the office does not take (answered and removed, so the listing starts
// again), walked and turned into the rows of the request list; beside a plain loop listing the
// folder once and reading the same converted files.
#include "bench/benchrunner.h"
#include "core/settings/amountsettings.h"
#include "transfers/requests/convertedrequest.h"
#include "transfers/requests/requestintake.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// kRequests / kUnknown is the step between unknown requests, here every tenth; keep the division
// exact or their number will no longer be kUnknown.
constexpr int kRequests = 2000;
constexpr int kUnknown = 200;

// Request 5 reads NOM_AFFAIRE=VENTE 5, MONTANT=105.50 and NUMERO_COMPTE=4110-5. NDESTINATAIRE=1
// agrees with the single [DESTINATAIRE1] section that follows.
QByteArray convertedText(int i)
{
    return "[DEMANDE_VIREMENT]\r\nNDESTINATAIRE=1\r\nRESPONSABLE=AB/CD\r\nDATE=15/03/2026\r\nNOM_AFFAIRE=VENTE "
           + QByteArray::number(i) + "\r\nLIBELLE=frais de vente\r\nMONTANT=" + QByteArray::number(100 + i)
           + ".50\r\nNUMERO_COMPTE=4110-" + QByteArray::number(i) + "\r\nMEMO=\r\n[DESTINATAIRE1]\r\nTYPE_TRANSACTION=ACTE\r\n"
           "TITULAIRE=MARTIN\r\nMONTANT=100.50\r\nCODE_BBAN=30002005500000157841Z25\r\nCODE_PAYS=FR\r\n";
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Request 0 is PAIE_00000_DDV.xml and request 1 is ACTE_00001_DDV.xml. Only the ACTE_ prefix is
// accepted by the two benchmarks.
QString requestName(int i)
{
    return (i % (kRequests / kUnknown) == 0 ? QStringLiteral("PAIE_%1_DDV.xml") : QStringLiteral("ACTE_%1_DDV.xml")).arg(i, 5, 10, QLatin1Char('0'));
}

// The exchange folder with its requests, and the converted texts of the known ones.
struct Folders {
    // Owns both folders on disk and deletes them when the static Folders is destroyed.
    QTemporaryDir root;
    QString exchange;
    QString converted;

    Folders()
    {
        // The folders must exist before writeFile runs, as QFile does not create them.
        QDir(root.path()).mkpath(QStringLiteral("DDV"));
        QDir(root.path()).mkpath(QStringLiteral("DDV_TXT"));
        // The trailing slash matters: file names are appended directly to these paths.
        exchange = root.path() + QStringLiteral("/DDV/");
        converted = root.path() + QStringLiteral("/DDV_TXT/");
        // A text is written for each of the 2,000 requests, under the upper-case name ending in
        // .TXT. Upper-casing comes first because the replacement looks for .XML in capitals:
        // ACTE_00001_DDV.xml becomes ACTE_00001_DDV.TXT.
        for (int i = 0; i < kRequests; ++i) {
            writeFile(exchange + requestName(i), "<demande/>");
            writeFile(converted + requestName(i).toUpper().replace(QStringLiteral(".XML"), QStringLiteral(".TXT")), convertedText(i));
        }
    }

    // The unknown requests are back for the next round.
    void restoreUnknown() const
    {
        // Steps through 0, 10, 20 and so on, the same numbers requestName gives the PAIE_ prefix.
        // Their converted texts are never removed, so only the request files are rewritten.
        for (int i = 0; i < kRequests; i += kRequests / kUnknown)
            writeFile(exchange + requestName(i), "<demande/>");
    }
};

const Folders& TheFolders()
{
    static const Folders folders;
    return folders;
}

void BM_RequestIntake_Layer(benchmark::State& state)
{
    // Fetched before the loop, so writing the 4,000 files is not timed.
    const Folders& folders = TheFolders();
    for (auto _ : state) {
        // Each round deletes the unknown requests; putting the 200 files back is preparation and
        // is kept off the clock.
        state.PauseTiming();
        folders.restoreUnknown();
        state.ResumeTiming();
        // Declared inside the loop so that each round starts with an empty list.
        QStringList unknown;
        bool listed = false;
        // The answer itself is the EDI component's work: here the request is only removed.
        const QStringList kept = kvb::WalkRequestFiles(
            folders.exchange, kvb::RequestFilePattern(false), {QStringLiteral("ACTE_")}, QStringLiteral("2008"), unknown,
            [&folders](const QString& name) { QFile::remove(folders.exchange + name); }, listed);
        int rows = 0;
        for (const QString& name : kept) {
            const QStringList row =
                kvb::RequestListRow(kvb::ConvertedRequestPath(folders.converted, name), name, QFileInfo(folders.exchange + name).lastModified());
            // Hidden rows are built like the others but not counted.
            rows += kvb::RequestRowHidden(row, 1) ? 0 : 1;
        }
        benchmark::DoNotOptimize(rows);
    }
}

void BM_RequestIntake_Raw(benchmark::State& state)
{
    const Folders& folders = TheFolders();
    for (auto _ : state) {
        state.PauseTiming();
        folders.restoreUnknown();
        state.ResumeTiming();
        // The whole listing is held in memory, so removing files in the loop cannot disturb it.
        const QStringList names = QDir(folders.exchange).entryList({QStringLiteral("*_DDV.xml")}, QDir::Files, QDir::Name);
        int rows = 0;
        for (const QString& name : names) {
            // Removes the same 200 files as the other side, so both pay for the deletions.
            if (!name.startsWith(QLatin1String("ACTE_"))) {
                QFile::remove(folders.exchange + name);
                continue;
            }
            QFile file(folders.converted + name.toUpper().replace(QStringLiteral(".XML"), QStringLiteral(".TXT")));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QStringList cells;
            // Splitting at the line feed leaves the carriage return on each line; trimmed() drops
            // it.
            for (const QByteArray& line : file.readAll().split('\n')) {
                const qsizetype equal = line.indexOf('=');
                // Section headings have no equals sign and are skipped. MEMO= still counts, as an
                // empty cell.
                if (equal > 0)
                    cells << QString::fromLatin1(line.mid(equal + 1)).trimmed();
            }
            // A generated text yields 13 cells, eight for the request and five for the recipient,
            // so all 1,800 known requests pass.
            rows += cells.size() > 8 ? 1 : 0;
            // Read only because the other side also asks each file for its date.
            benchmark::DoNotOptimize(QFileInfo(folders.exchange + name).lastModified());
        }
        benchmark::DoNotOptimize(rows);
    }
}

BENCHMARK(BM_RequestIntake_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_RequestIntake_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Compared on wall time, which includes waiting for the disk; processor time would leave that
    // out.
    return kvbbench::RunComparisons(argc, argv,
                                    {{"intake of 2,000 converted requests, 200 of an unknown type", "BM_RequestIntake_Layer",
                                      "BM_RequestIntake_Raw"}},
                                    kvbbench::MedianReporter::Clock::Wall);
}
