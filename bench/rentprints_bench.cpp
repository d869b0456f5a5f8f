// The rent prints on a year of 20,000 lots and 20,000 leases (bench/rentsyear.h): the export of
// every lot to its tab-separated file, and the list of leases by tenant drawn into a print job.
// Beside each, raw SQLite reading the same rows (and writing the same lines to a plain file).
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "bench/rentsyear.h"
#include "core/records/year/maindb.h"
#include "platform/os/paths/programfolders.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "rents/prints/leaselists.h"
#include "rents/prints/lotexport.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Two pairs of benchmarks set the program's lot export and lease list beside raw SQLite reads of
// the same year file. Year() and Raw() each open that file on first use and keep it open, one
// through the program's database layer and installed as the main database, the other as a bare
// connection. The main function prepares Qt, the work folder and the print job before any
// benchmark runs, then pairs the results by name.
platform::db::Database& Year()
{
    static platform::db::Database year = [] {
        platform::db::Database opened = platform::db::Database::Open(kvbbench::RentsYearPath());
        kvb::InstallMainDb(opened);
        return opened;
    }();
    return year;
}

sqlite3* Raw()
{
    static sqlite3* raw = kvbbench::OpenRaw(kvbbench::RentsYearPath());
    return raw;
}

QString OutPath(const char* name)
{
    return kvbbench::RentsFolder().filePath(QString::fromLatin1(name));
}

void BM_LotExport_Layer(benchmark::State& state)
{
    // Opens the year before the loop, so that opening it is not timed.
    Year();
    for (auto _ : state) {
        // The date is fixed, so the export does not depend on the day it is run.
        const QList<QStringList> lines = kvb::LotExportLines(Year(), QDate(2024, 5, 15));
        kvb::LotExportFile file(OutPath("EXPORT-LOT.XLS"));
        QString error;
        file.open(error);
        file.writeLine(kvb::LotExportHeadings());
        for (const QStringList& line : lines)
            file.writeLine(line);
        // The commit is part of the timed work; handing its result to DoNotOptimize only keeps
        // that result in use.
        benchmark::DoNotOptimize(file.commit(error));
    }
}

// The lots with their owner, type, building and tax office, and the leases with their tenant, read
// by hand; each row's fields joined by TAB into a plain file.
void BM_LotExport_Raw(benchmark::State& state)
{
    for (auto _ : state) {
        QFile out(OutPath("RAW-LOT.XLS"));
        out.open(QIODevice::WriteOnly);
        // The leases go out first and the lots after them, as two blocks of lines in one file;
        // nothing here joins a lot to its lease.
        for (const char* sql :
             {"SELECT BAIL_LOT.NUMLOT, BAIL.NOBAIL, BAIL.LOYER, BAIL.PERIODICITE, BAIL.DTENTREE, BAIL.DTFIN, L.NCPT, L.JFC_NOM, L.LIB, "
              "L.NUM FROM BAIL_LOT INNER JOIN BAIL ON BAIL.NUM=BAIL_LOT.NUMBAIL LEFT JOIN CPT AS L ON L.NUM=BAIL.NUMLOC "
              "ORDER BY BAIL.DTENTREE, BAIL_LOT.NUMBAIL",
              "SELECT LOT.NUM, LOT.NOLOT, LOT.ENTREE, LOT.BATIMENT, LOT.NIVEAU, LOT.PORTE, LOT.NINVAR, LOT.LOYER, LOT.DTDPE, "
              "LOT.RELOUE, P.NCPT, P.JFC_NOM, P.LIB, T.LIB, I.NUM, I.NO, I.ADR, I.CP, I.LOC, X.ADR1 FROM LOT "
              "INNER JOIN CPT AS P ON P.NUM=LOT.NUMPROP LEFT JOIN CB_TYPEIMMEUBLE AS T ON T.NUM=LOT.TYPE "
              "LEFT JOIN IMMEUBLE AS I ON I.NUM=LOT.NUMIMM LEFT JOIN TIERS AS X ON X.NUM=I.IMPOT2NUM ORDER BY LOT.NOLOT, LOT.NUM"}) {
            sqlite3_stmt* statement = kvbbench::PrepareRaw(Raw(), sql);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                QByteArray line;
                for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                    // The tab goes before every field but the first, so a line does not end with
                    // one.
                    if (c > 0)
                        line += '\t';
                    // A NULL column, as a LEFT JOIN without a match gives, comes back as a null
                    // pointer; QByteArray appends nothing for it and the field stays empty between
                    // its tabs.
                    line += reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                }
                line += "\r\n";
                out.write(line);
            }
            sqlite3_finalize(statement);
        }
        // Closing flushes what is still buffered, so the size read next covers every line.
        out.close();
        benchmark::DoNotOptimize(out.size());
    }
}

void BM_LeaseList_Layer(benchmark::State& state)
{
    Year();
    // Query and filter are built once, outside the timing; each iteration then opens a print job,
    // draws and closes it. DrawLeaseList gets the same first two arguments as LeaseListFor, and
    // they should change together.
    const kvb::LeaseListQuery query = kvb::LeaseListFor(1, 1, false);
    const kvb::LeaseListFilter filter(query);
    for (auto _ : state) {
        kvb::OpenPrintJob(query.title);
        benchmark::DoNotOptimize(kvb::DrawLeaseList(1, 1, query, filter));
        kvb::ClosePrintJob();
    }
}

// The leases with their tenant, the accounts of both parties and the first lots' types, read by hand.
void BM_LeaseList_Raw(benchmark::State& state)
{
    for (auto _ : state) {
        double read = 0;
        for (const char* sql : {"SELECT * FROM BAIL, CPT WHERE NUMLOC=CPT.NUM ORDER BY CPT.LIB, NOBAIL",
                                "SELECT NUM, CLASSE, NCPT, LIB, CREDIT, DEBIT FROM CPT WHERE NUM IN (SELECT NUMLOC FROM BAIL) OR "
                                "NUM IN (SELECT NUMPROP FROM BAIL)",
                                "SELECT BAIL_LOT.NUMBAIL, LOT.TYPE FROM BAIL_LOT INNER JOIN LOT ON LOT.NUM=BAIL_LOT.NUMLOT "
                                "ORDER BY BAIL_LOT.NUMBAIL"}) {
            // Prepared anew at each iteration, so the time includes SQLite's planning of the three
            // queries.
            sqlite3_stmt* statement = kvbbench::PrepareRaw(Raw(), sql);
            read += kvbbench::ReadRaw(statement);
            sqlite3_finalize(statement);
        }
        benchmark::DoNotOptimize(read);
    }
}

// No iteration count is set, so the library chooses how often each loop runs within a repetition.
BENCHMARK(BM_LotExport_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_LotExport_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_LeaseList_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_LeaseList_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which reads it when built; any value from the
    // environment is replaced.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::ProgramFolders::setWork(kvbbench::RentsFolder().path());
    kvb::InitPrintJobPaths();
    // Answers 1 whatever report or database is passed, so no entry number is looked up during the
    // drawing.
    kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
    // Each entry holds a label, the layer's benchmark and the raw one; the names must match the
    // functions registered above.
    return kvbbench::RunComparisons(argc, argv,
                                    {{"Export of 20,000 lots", "BM_LotExport_Layer", "BM_LotExport_Raw"},
                                     {"List of 20,000 leases by tenant", "BM_LeaseList_Layer", "BM_LeaseList_Raw"}});
}
