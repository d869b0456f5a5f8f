// The upgrade from version 131 to 251 of an office's year of 2006 (100,000 entry lines by default,
// "--lines=N" otherwise, with 5,000 fee notes of five lines each, two closed years under "ANT" and
// a few templates and projects), run as the program runs it: the chain through its two openings
// across the stop after step 210, then the stop at 252. Beside it, raw SQLite running again every
// statement the upgrade ran (bench/statementreplay.h), and raw SQLite copying the same tables once
// (the entry lines, fee notes and lines, accounts, and the pointed lines of the closed years), the
// least any rewrite of them costs. The steps that took the most are listed after.
#include "bench/benchaccounts.h"
#include "bench/linesargument.h"
#include "bench/benchrunner.h"
#include "bench/upgradebench.h"
#include "bench/rawsqlite.h"
#include "bench/statementreplay.h"
#include "core/records/year/closemaindb.h"
#include "core/records/year/maindb.h"
#include "core/settings/officefolders.h"
#include "core/settings/programidentity.h"
#include "core/settings/programini.h"
#include "platform/db/files/database.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/scripteddialogs.h"
#include "schema/catalogue/newdatabase.h"
#include "schema/catalogue/schemacatalogue.h"
#include "schema/upgrade/chain/upgradechain.h"
#include "schema/upgrade/chain/upgradehost.h"
#include "schema/upgrade/chain/upgradeservices.h"
#include "schema/upgrade/chain/upgradesteps.h"
#include "schema/upgrade/chain/upgradesteptable.h"
#include "schema/upgrade/chain/upgradeversion.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <sqlite3.h>
#include <vector>

namespace db = platform::db;
using kvbbench::OpenRaw;

namespace {

int yearLines = 100000;
constexpr int kClients = 5000;
constexpr int kSuppliers = 200;
constexpr int kNotes = 5000;
constexpr int kLinesPerNote = 5;
constexpr int kClosedYearLines = 20000;
constexpr int kProjects = 50;

QString SeedData()
{
    return kvbbench::BenchFolder().filePath("seed/data");
}

// An empty year at version 131 of that accounting date, as the schema data made it then.
void MakeYear131(const QString& path, const QString& accountingDate)
{
    QDir().mkpath(QFileInfo(path).path());
    db::Database year = db::Database::Create(path);
    for (const kvb::SchemaTable& table : kvb::AccountingYearSchema()) {
        if (table.database.isEmpty() && kvb::PresentAt(table, 131))
            kvb::EnsureSchemaTable(year, table, 131);
    }
    year.Execute("INSERT INTO PREF (NUM, PREF) VALUES (2, ?)", {accountingDate});
    year.Execute("INSERT INTO PREF (NUM, PREF) VALUES (46, '131')");
    year.Close();
}

void Exec(sqlite3* raw, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(raw, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, error ? error : "?");
        sqlite3_free(error);
    }
}

sqlite3_stmt* Prepare(sqlite3* raw, const char* sql)
{
    sqlite3_stmt* statement = kvbbench::PrepareRaw(raw, sql);
    if (!statement)
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(raw));
    return statement;
}

void Step(sqlite3_stmt* statement)
{
    sqlite3_step(statement);
    sqlite3_reset(statement);
}

void BindText(sqlite3_stmt* statement, int index, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    sqlite3_bind_text(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

// The chart: six-character general accounts (as before the chart of 2006), clients of 4110 and
// suppliers of 4011; then the year's entry lines, two to an entry, a client against a general
// account, with seven-character pieces and one line in five pointed.
void FillAccountsAndLines(sqlite3* raw, int lines, int year)
{
    sqlite3_stmt* account = Prepare(raw, "INSERT INTO CPT (NUM, NCPT, CLASSE, TYPE, JL, LIB, DEBIT, CREDIT) "
                                         "VALUES (?, ?, ?, 0, ?, ?, 0, 0)");
    const char* generals[] = {"512000", "706100", "706200", "706300", "445700", "445701", "442200", "467000",
                              "471000", "580000", "401100", "401200", "411000", "627000", "658000"};
    int num = 0;
    for (const char* general : generals) {
        sqlite3_bind_int(account, 1, ++num);
        BindText(account, 2, QLatin1String(general));
        BindText(account, 3, QString());
        BindText(account, 4, num == 1 ? QStringLiteral("10") : QString());
        BindText(account, 5, QStringLiteral("GENERAL %1").arg(QLatin1String(general)));
        Step(account);
    }
    const int firstClient = num + 1;
    for (int i = 1; i <= kClients + kSuppliers; ++i) {
        const bool supplier = i > kClients;
        sqlite3_bind_int(account, 1, ++num);
        BindText(account, 2, QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')));
        BindText(account, 3, supplier ? QStringLiteral("4011") : QStringLiteral("4110"));
        BindText(account, 4, QString());
        BindText(account, 5, QStringLiteral("TIERS %1").arg(i));
        Step(account);
    }
    sqlite3_finalize(account);

    sqlite3_stmt* line = Prepare(raw, "INSERT INTO ECR (NOECR, \"DATE\", NUMJRL, NUMCPT, PIECE, LIBELLE, MT, CENTRALISE, "
                                      "CODELF, NUMLF, AVANCE, DEV, DTPT1) VALUES (?, ?, 10, ?, ?, ?, ?, 0, '', 0, 0, 1, ?)");
    for (int i = 0; i < lines; ++i) {
        const int entry = i / 2 + 1;
        const QDate date = QDate(year, 1, 2).addDays(entry % 360);
        const double amount = ((entry % 997) + 1) * 1.25;
        sqlite3_bind_int(line, 1, entry);
        BindText(line, 2, date.toString(Qt::ISODate));
        sqlite3_bind_int(line, 3, i % 2 == 0 ? firstClient + entry % kClients : 1 + entry % 15);
        BindText(line, 4, QStringLiteral("L%1").arg(entry % 1000000, 6, 10, QLatin1Char('0')));
        BindText(line, 5, QStringLiteral("ECRITURE %1").arg(entry));
        sqlite3_bind_double(line, 6, i % 2 == 0 ? amount : -amount);
        if (i % 5 == 0)
            BindText(line, 7, date.addDays(3).toString(Qt::ISODate));
        else
            sqlite3_bind_null(line, 7);
        Step(line);
    }
    sqlite3_finalize(line);
}

// The fee notes of the year, each with its lines on fee, VAT, registry and disbursement accounts.
void FillFees(sqlite3* raw)
{
    sqlite3_stmt* note = Prepare(raw, "INSERT INTO TAXE (NUM, NUMKVB, NTAXE, \"DATE\", OBJET, CANEVAS, HYPO, TOTAL, TERMINE, "
                                      "REPERTOIRE) VALUES (?, ?, ?, ?, 'VENTE', 'VENTE', '12', 1000, 0, 0)");
    sqlite3_stmt* line = Prepare(raw, "INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB, CPT, LIB, QTBASE, STAT, MT, "
                                      "UNIQUE_ID) VALUES (?, ?, ?, ?, 'LIGNE', '100', ?, ?, ?)");
    const char* accounts[] = {"706100", "445700", "442200", "467000", "706200"};
    for (int n = 1; n <= kNotes; ++n) {
        const QString date = QDate(2006, 1, 2).addDays(n % 360).toString(Qt::ISODate);
        sqlite3_bind_int(note, 1, n);
        sqlite3_bind_int(note, 2, 16 + n % kClients);
        BindText(note, 3, QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')));
        BindText(note, 4, date);
        Step(note);
        for (int l = 0; l < kLinesPerNote; ++l) {
            sqlite3_bind_int(line, 1, n);
            BindText(line, 2, n % 3 == 0 ? QString() : QStringLiteral("F%1").arg(n, 5, 10, QLatin1Char('0')));
            BindText(line, 3, date);
            BindText(line, 4, QLatin1String(accounts[l]));
            BindText(line, 5, l == 0 ? QStringLiteral("92") : QString());
            sqlite3_bind_double(line, 6, 10.0 * (l + 1));
            sqlite3_bind_int(line, 7, l + 1);
            Step(line);
        }
    }
    sqlite3_finalize(note);
    sqlite3_finalize(line);
}

// The seed, made once: the year of 2006 at 131, its closed years of 2004 and 2005 under "ANT",
// templates and projects.
void MakeSeed()
{
    const QString data = SeedData();
    const QString year = data + QStringLiteral("/KVB.MDB");
    MakeYear131(year, QStringLiteral("31/12/2006"));
    sqlite3* raw = OpenRaw(year);
    Exec(raw, "BEGIN");
    FillAccountsAndLines(raw, yearLines, 2006);
    FillFees(raw);
    Exec(raw, "COMMIT");
    sqlite3_close(raw);
    for (const int closed : {2004, 2005}) {
        const QString copy = data + QStringLiteral("/ANT/KVB31-12-%1.MDB").arg(closed);
        MakeYear131(copy, QStringLiteral("31/12/%1").arg(closed));
        sqlite3* rawCopy = OpenRaw(copy);
        Exec(rawCopy, "BEGIN");
        FillAccountsAndLines(rawCopy, kClosedYearLines, closed);
        Exec(rawCopy, "COMMIT");
        sqlite3_close(rawCopy);
    }
    QDir().mkpath(data + QStringLiteral("/Canevas"));
    QDir().mkpath(data + QStringLiteral("/Projets"));
    const QByteArray lines = "706100.01;EMOL;92\r\n445700.;TVA\r\n442200.;HYPO;92;92\r\n";
    for (int i = 1; i <= kProjects; ++i) {
        QFile project(data + QStringLiteral("/Projets/P%1.pro").arg(i));
        project.open(QIODevice::WriteOnly);
        project.write("REF=R" + QByteArray::number(i) + "\r\nDATE=15/06/2006\r\nCANEVAS=VENTE\r\nNUMCLI=" + QByteArray::number(16 + i)
                      + "\r\n***\r\n" + lines);
        if (i <= 10) {
            QFile canevas(data + QStringLiteral("/Canevas/C%1.can").arg(i));
            canevas.open(QIODevice::WriteOnly);
            canevas.write(lines);
        }
    }
}

void CopyTree(const QString& from, const QString& to)
{
    QDir(to).removeRecursively();
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

// The time each step took in the last run, in milliseconds.
std::map<qint32, double> stepTimes;

kvb::UpgradeStepTable TimedSteps132To251()
{
    const kvb::UpgradeStepTable& all = kvb::ProductionUpgradeSteps();
    kvb::UpgradeStepTable steps;
    for (const qint32 version : kvb::UpgradeChainVersions()) {
        if (version < 132 || version > 251 || !all.Find(version))
            continue;
        const kvb::UpgradeStepTable::Routine routine = *all.Find(version);
        steps.Add(version, [routine, version] {
            QElapsedTimer timer;
            timer.start();
            try {
                routine();
            } catch (...) {
                stepTimes[version] = double(timer.nsecsElapsed()) / 1e6;
                throw;
            }
            stepTimes[version] = double(timer.nsecsElapsed()) / 1e6;
        });
    }
    return steps;
}

qint32 reachedVersion = 0;

QString RunData()
{
    return kvbbench::BenchFolder().filePath("run/data");
}

// The seed's fresh copy in the run's folder, the year open as the program opens it.
void FreshRun()
{
    CopyTree(SeedData(), RunData());
    platform::ProgramFolders::setData(RunData());
    kvb::InitOfficeFolders();
}

// The upgrade run once on a fresh copy of the seed, through its two openings: begin and end mark
// the chain itself.
void RunUpgrade(const kvb::UpgradeStepTable& steps, const std::function<void()>& begin, const std::function<void()>& end)
{
    FreshRun();
    const QString year = RunData() + QStringLiteral("/KVB.MDB");
    kvb::InstallMainDb(db::Database::Open(year));
    begin();
    for (int opening = 0; opening < 2; ++opening) {
        kvbbench::QuietUpgradeHost host(year, QStringLiteral("Exercice 2006"));
        kvb::CheckAndUpgradeDb(host, steps);
        if (!kvb::MainDb().IsOpen())
            kvb::InstallMainDb(db::Database::Open(year));
    }
    end();
    reachedVersion = kvb::ReadDbVersion();
    kvb::CloseMainDb();
}

void BM_Upgrade132To251_Layer(benchmark::State& state)
{
    const kvb::UpgradeStepTable steps = TimedSteps132To251();
    for (auto _ : state) {
        state.PauseTiming();
        RunUpgrade(steps, [&] { state.ResumeTiming(); }, [&] { state.PauseTiming(); });
        state.ResumeTiming();
    }
}

kvbbench::ReplayOutcome replayed;
size_t replayedStatements = 0;

// The statements the upgrade ran, run again by raw SQLite on a fresh copy of the seed (the files the
// upgrade copies, compacts or zips are not in it: no statement shows them).
void BM_Upgrade132To251_Replay(benchmark::State& state)
{
    static const kvbbench::Recording recording = [] {
        const std::map<qint32, double> measured = stepTimes; // the timed runs' figures, not the recording's
        const kvb::UpgradeStepTable steps = TimedSteps132To251();
        kvbbench::Recording recorded = kvbbench::RecordStatements(
            [&](const std::function<void()>& begin, const std::function<void()>& end) { RunUpgrade(steps, begin, end); });
        stepTimes = measured;
        return recorded;
    }();
    replayedStatements = recording.runs.size();
    for (auto _ : state) {
        state.PauseTiming();
        FreshRun();
        {
            kvbbench::StatementReplay replay(recording);
            state.ResumeTiming();
            replayed = replay.Run();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

// The same tables copied once by raw SQLite in one transaction, the closed years' pointed lines
// gathered into one table.
void BM_CopyTables_Raw(benchmark::State& state)
{
    const QString run = kvbbench::BenchFolder().filePath("raw/data");
    for (auto _ : state) {
        state.PauseTiming();
        CopyTree(SeedData(), run);
        sqlite3* raw = OpenRaw(run + QStringLiteral("/KVB.MDB"));
        for (const int closed : {2004, 2005}) {
            const QByteArray attach = QStringLiteral("ATTACH '%1' AS Y%2")
                                          .arg(run + QStringLiteral("/ANT/KVB31-12-%1.MDB").arg(closed))
                                          .arg(closed)
                                          .toUtf8();
            Exec(raw, attach.constData());
        }
        state.ResumeTiming();
        Exec(raw, "BEGIN");
        for (const char* sql : {"CREATE TABLE COPY_ECR AS SELECT * FROM ECR",
                                "CREATE TABLE COPY_LIGNES_TAXE AS SELECT * FROM LIGNES_TAXE",
                                "CREATE TABLE COPY_TAXE AS SELECT * FROM TAXE", "CREATE TABLE COPY_CPT AS SELECT * FROM CPT",
                                "CREATE TABLE COPY_POINTED AS SELECT PIECE, \"DATE\", DTPT1 FROM Y2004.ECR WHERE DTPT1 IS NOT NULL",
                                "INSERT INTO COPY_POINTED SELECT PIECE, \"DATE\", DTPT1 FROM Y2005.ECR WHERE DTPT1 IS NOT NULL"})
            Exec(raw, sql);
        Exec(raw, "COMMIT");
        state.PauseTiming();
        sqlite3_close(raw);
        state.ResumeTiming();
    }
}

// Wall time: the upgrade's work is as much files (copies, compaction, zip archives) as rows.
BENCHMARK(BM_Upgrade132To251_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_Upgrade132To251_Replay)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_CopyTables_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

void PrintResults(const kvbbench::MedianReporter& reporter)
{
    const double layer = reporter.Time("BM_Upgrade132To251_Layer");
    const double replay = reporter.Time("BM_Upgrade132To251_Replay");
    const double raw = reporter.Time("BM_CopyTables_Raw");
    std::printf("\n%d entry lines, %d fee notes of %d lines, 2 closed years of %d lines; reached version %d\n", yearLines,
                kNotes, kLinesPerNote, kClosedYearLines, reachedVersion);
    std::printf("the upgrade's %zu statement runs replayed, %d refused%s%s\n", replayedStatements, replayed.refused,
                replayed.refused ? ", the first: " : "", qPrintable(replayed.firstRefusal));
    std::printf("%-24s %12s %12s %8s\n", "case (wall)", "layer (ms)", "raw (ms)", "ratio");
    if (layer > 0 && replay > 0)
        std::printf("%-24s %12.2f %12.2f %8.2f\n", "Steps 132-251/replay", layer, replay, layer / replay);
    if (layer > 0 && raw > 0)
        std::printf("%-24s %12.2f %12.2f %8.2f\n", "Steps 132-251/copy", layer, raw, layer / raw);
    std::vector<std::pair<double, qint32>> slowest;
    for (const auto& [version, ms] : stepTimes)
        slowest.emplace_back(ms, version);
    std::sort(slowest.rbegin(), slowest.rend());
    std::printf("\nslowest steps of the last run\n");
    for (size_t i = 0; i < std::min<size_t>(10, slowest.size()); ++i)
        std::printf("step %-6d %12.2f ms\n", slowest[i].second, slowest[i].first);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    kvbbench::TakeLinesArgument(argc, argv, yearLines, 1000);
    QApplication application(argc, argv);
    for (const char* folder : {"windows", "temp", "work"})
        QDir().mkpath(kvbbench::BenchFolder().filePath(QLatin1String(folder)));
    platform::ProgramFolders::setWindows(kvbbench::BenchFolder().filePath("windows"));
    platform::ProgramFolders::setTemp(kvbbench::BenchFolder().filePath("temp"));
    platform::ProgramFolders::setWork(kvbbench::BenchFolder().filePath("work"));
    kvb::SetProgramExeName(QStringLiteral("Kvb"));
    kvb::SetProgramIniPath(kvbbench::BenchFolder().filePath("windows/KVB.INI"));
    // The steps' messages and lists for the office get what Enter gives; nothing is printed.
    platform::ui::ScriptedDialogs dialogs;
    dialogs.SetFailureHook([](const QString&) {});
    platform::ui::ScopedDialogService installed(dialogs);
    kvb::InstallTextFilePrinter([](const QString&) {});
    kvb::InstallTaxesReportHypoPrinter([](const QString&, int) {});
    MakeSeed();
    return kvbbench::RunBenchmarks(argc, argv, kvbbench::MedianReporter::Clock::Wall, PrintResults);
}
