// The upgrade steps 252 to 378 on a year at version 251: a database made from the schema data as
// it stood then, holding 100,000 entry lines over 5,000 accounts ("--lines=N" for another size),
// with fee notes of five lines for one line in fifty, interest lines and their levy lines on the
// levy account, the fee-income accounts the 2016 tariff moves, and the closed copy of the previous
// year; run through the chain as the opener runs it, with a host that answers without a window.
// Beside it, raw SQLite running again every statement the chain ran (bench/statementreplay.h), and
// raw SQLite copying the same tables into themselves (the least a rewrite costs).
#include "bench/linesargument.h"
#include "bench/benchrunner.h"
#include "bench/upgradebench.h"
#include "bench/rawsqlite.h"
#include "bench/statementreplay.h"
#include "core/records/year/closemaindb.h"
#include "core/records/year/maindb.h"
#include "core/settings/globalsettings.h"
#include "core/settings/programidentity.h"
#include "core/settings/programini.h"
#include "platform/db/files/database.h"
#include "platform/db/files/workspace.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/msgbox.h"
#include "platform/uiservices/scripteddialogs.h"
#include "schema/catalogue/newdatabase.h"
#include "schema/catalogue/schemacatalogue.h"
#include "schema/upgrade/chain/upgradechain.h"
#include "schema/upgrade/chain/upgradehost.h"
#include "schema/upgrade/chain/upgradesteps.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace db = platform::db;

namespace {

int chainLines = 100000;
constexpr int kChainAccounts = 5000;
constexpr qint32 kFirstVersion = 251;

QTemporaryDir& ChainFolder()
{
    static QTemporaryDir folder;
    return folder;
}

void MakeProgramTree()
{
    const QDir root(ChainFolder().path());
    kvbbench::SetUpProgramTree(root, {"data/ANT", "data/Canevas", "data/Projets", "windows", "temp", "drives"});
    // The standard templates step 340 rewrites, and a project for step 374.
    for (const char* name : {"REMCLI.CAN", "REMCOL.CAN", "NOT2.CAN", "ACCNOT2.CAN", "VENTE.CAN"}) {
        QFile file(root.filePath(QStringLiteral("data/Canevas/") + QLatin1String(name)));
        file.open(QIODevice::WriteOnly);
        file.write("TITRE,ACTE\r\n70620500.01;EMOL;A;57;C\r\n44220000.01;TIMBRE;1\r\n");
    }
    QFile project(root.filePath(QStringLiteral("data/Projets/P1.pro")));
    project.open(QIODevice::WriteOnly);
    project.write("DECRET=0\r\nREF=1\r\n");
}

// The year at 251, made once: accounts (the fee-income accounts of the 2016 tariff among them),
// entries of two lines spread over 2013, interest lines with their levies, and fee notes.
const QString& OldYearPath()
{
    static const QString path = [] {
        MakeProgramTree();
        const QString made = ChainFolder().filePath(QStringLiteral("KVB251.MDB"));
        db::Database year = db::Database::Create(made);
        for (const kvb::SchemaTable& table : kvb::AccountingYearSchema()) {
            if (table.database.isEmpty() && kvb::PresentAt(table, kFirstVersion))
                kvb::EnsureSchemaTable(year, table, kFirstVersion);
        }
        year.Execute("INSERT INTO PREF (NUM, PREF) VALUES (2, '15/06/2013')");
        year.Execute("INSERT INTO PREF (NUM, PREF) VALUES (46, ?)", {QString::number(kFirstVersion)});
        year.Execute("INSERT INTO PREF (NUM, PREF) VALUES (311, '31/12/2012')");
        db::Workspace::Default().BeginTrans();
        const char* feeAccounts[] = {"70620500", "70620600", "70641000", "70620100", "44260000"};
        for (int a = 1; a <= kChainAccounts; ++a) {
            const bool general = a <= 5;
            year.Execute(QStringLiteral("INSERT INTO CPT (NUM, NCPT, CLASSE, TYPE, LIB, DEBIT, CREDIT) VALUES (?, ?, ?, 0, ?, 0, 0)"),
                         {a, general ? QString::fromLatin1(feeAccounts[a - 1]) : QStringLiteral("%1").arg(a, 6, 10, QLatin1Char('0')),
                          general ? QString() : QStringLiteral("4110"), QStringLiteral("COMPTE %1").arg(a)});
        }
        for (int i = 0; i < chainLines; ++i) {
            const int entry = i / 2 + 1;
            const double amount = ((entry % 997) + 1) * 1.25;
            const bool levy = entry % 100 == 0;
            const int account = levy && i % 2 ? 5 : (entry % 50 == 0 ? 1 + entry % 4 : 6 + i % (kChainAccounts - 5));
            year.Execute(QStringLiteral("INSERT INTO ECR (NOECR, [DATE], NUMJRL, NUMCPT, MT, LIBELLE, PIECE, CENTRALISE) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, True)"),
                         {entry, QDate(2013, 1, 1).addDays(entry % 360), entry % 5 + 1, account, i % 2 == 0 ? amount : -amount,
                          levy ? QStringLiteral("INTERETS %1").arg(entry) : QStringLiteral("ECRITURE %1").arg(entry),
                          QStringLiteral("P%1").arg(entry)});
        }
        for (int note = 1; note <= chainLines / 50; ++note) {
            year.Execute(QStringLiteral("INSERT INTO TAXE (NUM, NUMKVB, NTAXE, [DATE], TOTAL) VALUES (?, ?, ?, ?, 0)"),
                         {note, 6 + note % (kChainAccounts - 5), QStringLiteral("%1/13").arg(note, 4, 10, QLatin1Char('0')),
                          QDate(2013, 1, 1).addDays(note % 360)});
            for (int line = 0; line < 5; ++line)
                year.Execute(QStringLiteral("INSERT INTO LIGNES_TAXE (NUMJTX, CPT, LIB, QTBASE, SERIE, PRIX, MT, STAT) "
                                            "VALUES (?, ?, 'EMOLUMENT', '1', '', '100', 100, '')"),
                             {note, QString::fromLatin1(feeAccounts[line % 4])});
        }
        db::Workspace::Default().CommitTrans();
        year.Close();
        return made;
    }();
    return path;
}

// A fresh copy of the year as the open year, and of it as the closed copy of 2012.
QString OldYearCopy()
{
    const QString& year = OldYearPath(); // makes the program's tree on the first call
    const QDir data(platform::ProgramFolders::data());
    const QString copy = data.filePath(QStringLiteral("KVB.MDB"));
    const QString closed = data.filePath(QStringLiteral("ANT/KVB31-12-2012.MDB"));
    for (const QString& target : {copy, closed}) {
        QFile::remove(target);
        QFile::copy(year, target);
    }
    QDir(data.filePath(QStringLiteral("Canevas/TARIF2016"))).removeRecursively();
    QDir(data.filePath(QStringLiteral("Canevas/TARIF2020"))).removeRecursively();
    return copy;
}

kvb::UpgradeStepTable LateSteps()
{
    kvb::UpgradeStepTable steps;
    kvb::AddUpgradeSteps252To267(steps);
    kvb::AddUpgradeSteps272To294(steps);
    kvb::AddUpgradeSteps295To313(steps);
    kvb::AddUpgradeSteps314To330(steps);
    kvb::AddUpgradeStep331(steps);
    kvb::AddUpgradeSteps332To342(steps);
    kvb::AddUpgradeSteps343To361(steps);
    kvb::AddUpgradeSteps362To378(steps);
    return steps;
}

// The chain run once on fresh copies of the year and its closed copy: begin and end mark the chain
// itself. False when it did not reach 378.
bool RunTariffChain(const kvb::UpgradeStepTable& steps, const std::function<void()>& begin, const std::function<void()>& end)
{
    const QString path = OldYearCopy();
    kvb::InstallMainDb(db::Database::Open(path));
    platform::ui::ScriptedDialogs dialogs;
    const platform::ui::ScopedDialogService scoped(dialogs);
    kvbbench::QuietUpgradeHost host(path, QStringLiteral("Exercice 2013"));
    begin();
    const kvb::UpgradeOutcome outcome = kvb::CheckAndUpgradeDb(host, steps);
    end();
    kvb::ForgetMainDb();
    // The archive step tells that it made the archive; the dialog service answers it.
    if (outcome != kvb::UpgradeOutcome::Upgraded)
        std::fprintf(stderr, "outcome %d\n", int(outcome));
    return outcome == kvb::UpgradeOutcome::Upgraded;
}

void BM_TariffChain_Layer(benchmark::State& state)
{
    const kvb::UpgradeStepTable steps = LateSteps();
    kvb::InstallProgramServices();
    for (auto _ : state) {
        state.PauseTiming();
        if (!RunTariffChain(steps, [&] { state.ResumeTiming(); }, [&] { state.PauseTiming(); })) {
            state.SkipWithError("the chain did not reach 378");
            break;
        }
        state.ResumeTiming();
    }
}

kvbbench::ReplayOutcome replayed;
size_t replayedStatements = 0;

// The statements the chain ran, run again by raw SQLite on fresh copies of the same files.
void BM_TariffChain_Replay(benchmark::State& state)
{
    static const kvbbench::Recording recording = [] {
        const kvb::UpgradeStepTable steps = LateSteps();
        kvb::InstallProgramServices();
        return kvbbench::RecordStatements(
            [&](const std::function<void()>& begin, const std::function<void()>& end) { RunTariffChain(steps, begin, end); });
    }();
    replayedStatements = recording.runs.size();
    for (auto _ : state) {
        state.PauseTiming();
        OldYearCopy();
        {
            kvbbench::StatementReplay replay(recording);
            state.ResumeTiming();
            replayed = replay.Run();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

// The tables the steps walk, copied into themselves with their indexes made again.
void BM_TariffChain_Raw(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = OldYearCopy();
        sqlite3* raw = kvbbench::OpenRaw(path);
        state.ResumeTiming();
        const int result = sqlite3_exec(raw,
                                        "BEGIN;"
                                        "CREATE TABLE ECR_NEW AS SELECT * FROM ECR; DROP TABLE ECR; ALTER TABLE ECR_NEW RENAME TO ECR;"
                                        "CREATE INDEX ECR_NUMECR ON ECR(NOECR); CREATE INDEX ECR_NUMCPT ON ECR(NUMCPT);"
                                        "CREATE INDEX ECR_DATE ON ECR(DATE); CREATE INDEX ECR_PIECE ON ECR(PIECE);"
                                        "CREATE TABLE CPT_NEW AS SELECT * FROM CPT; DROP TABLE CPT; ALTER TABLE CPT_NEW RENAME TO CPT;"
                                        "CREATE INDEX CPT_NCPT ON CPT(NCPT);"
                                        "CREATE TABLE LT_NEW AS SELECT * FROM LIGNES_TAXE; DROP TABLE LIGNES_TAXE;"
                                        "ALTER TABLE LT_NEW RENAME TO LIGNES_TAXE; CREATE INDEX LT_NUMJTX ON LIGNES_TAXE(NUMJTX);"
                                        "CREATE TABLE TAXE_NEW AS SELECT * FROM TAXE; DROP TABLE TAXE; ALTER TABLE TAXE_NEW RENAME TO TAXE;"
                                        "COMMIT;",
                                        nullptr, nullptr, nullptr);
        state.PauseTiming();
        if (result != SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(raw));
            sqlite3_close(raw);
            break;
        }
        sqlite3_close(raw);
        state.ResumeTiming();
    }
}

// Each case runs three times and its median is kept: the machines it runs on are shared.
BENCHMARK(BM_TariffChain_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_TariffChain_Replay)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_TariffChain_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    kvbbench::TakeLinesArgument(argc, argv, chainLines, 100);
    QApplication application(argc, argv);
    return kvbbench::RunBenchmarks(argc, argv, kvbbench::MedianReporter::Clock::Cpu, [](const kvbbench::MedianReporter& reporter) {
        std::printf("\n%d entry lines; the chain's %zu statement runs replayed, %d refused%s%s\n", chainLines, replayedStatements,
                    replayed.refused, replayed.refused ? ", the first: " : "", qPrintable(replayed.firstRefusal));
        kvbbench::PrintRatioTable(reporter, {{"Steps 252-378 / replay", "BM_TariffChain_Layer", "BM_TariffChain_Replay"},
                                             {"Steps 252-378 / least copy", "BM_TariffChain_Layer", "BM_TariffChain_Raw"}});
    });
}
