// The balance rebuild on a year of 100,000 entry lines over 2,000 accounts (five client classes,
// five bank journals), beside raw SQLite summing the same lines per account and per journal with
// GROUP BY on the same file. The rebuild writes as well as sums (running totals on every line,
// centralisation lines, SLDCENTRA), so the ratio tells what that costs over the bare sums.
#include "bench/medianreporter.h"
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "platform/db/database.h"
#include "platform/db/jet/jetsql.h"
#include "platform/db/workspace.h"
#include "platform/vb/conversions.h"
#include "schema/catalogue/newdatabase.h"
#include "schema/rebuild/soldesrebuild.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>
#include <string>

namespace db = platform::db;
using platform::Variant;

namespace {

using kvb::Pref;

// Two lines make one entry, so this is 50,000 entries.
constexpr int kLines = 100000;
constexpr int kClasses = 5;
constexpr int kJournals = 5;
constexpr int kClientsPerClass = 398; // with the class and journal rows and 5 general accounts: 2,000

// The directory and the year in it are deleted when this static is destroyed at the end of the
// program.
QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

// Adds one account row and returns its NUM, the number by which entry lines refer to it. The
// caller must have the CPT table open.
int AddAccount(db::Recordset& cpt, const QString& ncpt, const QString& classe, int type, const QString& jl)
{
    cpt.AddNew();
    cpt.SetValue("NCPT", ncpt);
    cpt.SetValue("CLASSE", classe);
    cpt.SetValue("TYPE", Variant::Integer(qint16(type)));
    cpt.SetValue("JL", jl);
    cpt.SetValue("LIB", QStringLiteral("COMPTE %1").arg(ncpt));
    cpt.SetValue("DEBIT", 0.0);
    cpt.SetValue("CREDIT", 0.0);
    // NUM is not set by this code, so it is read back from the new row while that row is still
    // being edited, before Update stores it.
    const int num = platform::CLng(cpt.Value("NUM"));
    cpt.Update();
    return num;
}

// The year, made once: entries of two lines, a client account against a general account, spread
// over the months and journals.
const QString& YearPath()
{
    static const QString path = [] {
        const QString made = Folder().filePath("KVB.MDB");
        db::Database year = kvb::CreateAccountingYearDb(made);
        // WritePref takes no database argument, so the year is installed as the main database
        // before the two dates are written.
        kvb::InstallMainDb(year);
        kvb::WritePref(Pref::DateComptable, QStringLiteral("31/12/2024"));
        kvb::WritePref(Pref::DateReouvertureExercice, QStringLiteral("01/02/2024"));
        // All the accounts and entry lines go in under one transaction, which spares a commit for
        // each row.
        db::Workspace::Default().BeginTrans();
        db::Recordset cpt = year.OpenRecordset("CPT", db::dbOpenTable);
        std::vector<int> clients;
        std::vector<int> generals;
        for (int c = 0; c < kClasses; ++c) {
            const QString code = QStringLiteral("411%1").arg(c);
            // The class row comes before its clients, which carry its code in CLASSE: for c = 2
            // the row is 41120000 and the clients have 4112.
            AddAccount(cpt, code + QStringLiteral("0000"), QString(), 1, QString());
            for (int i = 1; i <= kClientsPerClass; ++i)
                clients.push_back(AddAccount(cpt, QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')), code, 0, QString()));
        }
        for (int j = 1; j <= kJournals; ++j)
            AddAccount(cpt, QStringLiteral("512%10000").arg(j), QString(), 2, QStringLiteral("%1").arg(j, 2, 10, QLatin1Char('0')));
        for (int g = 1; g <= 5; ++g)
            generals.push_back(AddAccount(cpt, QStringLiteral("706%10000").arg(g), QString(), 0, QString()));

        db::Recordset ecr = year.OpenRecordset("ECR", db::dbOpenTable);
        for (int i = 0; i < kLines; ++i) {
            const int entry = i / 2 + 1;
            // Amounts run from 1.25 to 1246.25 and are multiples of a quarter, which a double
            // holds exactly, so the sums carry no rounding error. Entry 1 gets 2 * 1.25 = 2.50.
            const double amount = ((entry % 997) + 1) * 1.25;
            ecr.AddNew();
            ecr.SetValue("NOECR", entry);
            // The offset runs from 0 to 359 days, so the dates stay within 2024, from 1 January to
            // 25 December.
            ecr.SetValue("DATE", QDate(2024, 1, 1).addDays(entry % 360));
            // Gives 1 to 5, the numbers written with two digits in JL on the journal accounts.
            ecr.SetValue("NUMJRL", entry % kJournals + 1);
            // The even line goes to a client and the odd one to a general account. With the
            // opposite signs set below, the two lines of an entry cancel out.
            ecr.SetValue("NUMCPT", i % 2 == 0 ? clients[size_t(entry) % clients.size()] : generals[size_t(entry) % 5]);
            ecr.SetValue("MT", i % 2 == 0 ? amount : -amount);
            ecr.SetValue("LIBELLE", QStringLiteral("ECRITURE %1").arg(entry));
            // Zero keeps the line within the AVANCE condition of the raw sums; any other number
            // would drop it from them.
            ecr.SetValue("AVANCE", Variant::Integer(0));
            ecr.SetValue("CENTRALISE", false);
            ecr.Update();
        }
        // Committed before the year is forgotten and closed, so that the benchmarks reopen a
        // complete file.
        db::Workspace::Default().CommitTrans();
        kvb::ForgetMainDb();
        year.Close();
        return made;
    }();
    return path;
}

void BM_RebuildSoldes_Layer(benchmark::State& state)
{
    db::Database year = db::Database::Open(YearPath());
    kvb::InstallMainDb(year);
    // The rebuild writes to the file, so the second and third repetitions work on a year that has
    // already been rebuilt.
    for (auto _ : state)
        kvb::RebuildSoldes();
    kvb::ForgetMainDb();
    year.Close();
}

void BM_RebuildSoldes_Raw(benchmark::State& state)
{
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(YearPath()).constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    db::RegisterJetFunctions(raw);
    // A negative cache_size is in KiB, not pages, so this is about 16 MB whatever the page size.
    sqlite3_exec(raw, "PRAGMA cache_size=-16000", nullptr, nullptr, nullptr);
    // Negative amounts go to the first sum with their sign turned, the others to the second. Entry
    // 1 adds 2.50 to the second sum of its client and 2.50 to the first sum of its general
    // account. A null AVANCE counts like 0.
    const char* sums[] = {
        "SELECT NUMCPT, SUM(CASE WHEN MT<0 THEN -MT ELSE 0 END), SUM(CASE WHEN MT>=0 THEN MT ELSE 0 END) "
        "FROM ECR WHERE (AVANCE=0 OR AVANCE IS NULL) AND NOECR<>0 GROUP BY NUMCPT",
        "SELECT NUMJRL, SUM(CASE WHEN MT<0 THEN -MT ELSE 0 END), SUM(CASE WHEN MT>=0 THEN MT ELSE 0 END) "
        "FROM ECR WHERE (AVANCE=0 OR AVANCE IS NULL) AND NOECR<>0 GROUP BY NUMJRL",
    };
    for (auto _ : state) {
        double total = 0;
        for (const char* sql : sums) {
            sqlite3_stmt* statement = nullptr;
            // Prepared and finalised inside the loop, so compiling the two texts is part of the
            // raw time.
            sqlite3_prepare_v2(raw, sql, -1, &statement, nullptr);
            // Reading both columns of each group makes SQLite deliver every result, and total
            // keeps that reading from being optimised away.
            while (sqlite3_step(statement) == SQLITE_ROW)
                total += sqlite3_column_double(statement, 1) + sqlite3_column_double(statement, 2);
            sqlite3_finalize(statement);
        }
        benchmark::DoNotOptimize(total);
    }
    sqlite3_close(raw);
}

// Each case runs three times and its median is kept: the machines it runs on are shared.
BENCHMARK(BM_RebuildSoldes_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
// These sums change nothing in the file, so the library is free to choose how many iterations to
// run.
BENCHMARK(BM_RebuildSoldes_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

// Our figure beside raw SQLite's.
void PrintRatio(const kvbbench::MedianReporter& reporter)
{
    const double layer = reporter.Time("BM_RebuildSoldes_Layer");
    const double raw = reporter.Time("BM_RebuildSoldes_Raw");
    // When a filter leaves out either case there is nothing to compare, and the table is not
    // printed.
    if (layer <= 0 || raw <= 0)
        return;
    std::printf("\n%-16s %12s %12s %8s\n", "case (CPU)", "layer (ms)", "raw (ms)", "ratio");
    // A ratio above 1 means the layer is slower: 300 ms against 60 ms prints 5.00.
    std::printf("%-16s %12.1f %12.1f %8.2f\n", "RebuildSoldes", layer, raw, layer / raw);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Each of the two libraries takes its own options out of argc and argv, so this sees what
    // QApplication has left.
    benchmark::Initialize(&argc, argv);
    kvbbench::MedianReporter reporter;
    // The reporter is passed in place of the default one and collects the times as the cases run;
    // PrintRatio can only read them afterwards.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio(reporter);
    benchmark::Shutdown();
    return 0;
}
