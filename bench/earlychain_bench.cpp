// The upgrade steps 2 to 131 on an old year: a database made from the schema data as it stood at
// version 1, holding 100,000 entry lines over 5,000 accounts, run
// through the chain as the opener runs it, with a host that answers without a window; beside raw
// SQLite running again every statement the chain ran (bench/statementreplay.h), and beside raw SQLite
// copying the same two tables into the columns they gain (the least a rewrite costs).
#include "accounts/entrynumbers/lastentryno.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "bench/statementreplay.h"
#include "bench/upgradebench.h"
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
#include "platform/vb/variant/conversions.h"
#include "schema/catalogue/newdatabase.h"
#include "schema/catalogue/schemacatalogue.h"
#include "schema/upgrade/chain/upgradechain.h"
#include "schema/upgrade/chain/upgradehost.h"
#include "schema/upgrade/chain/upgradeservices.h"
#include "schema/upgrade/chain/upgradesteptable.h"
#include "schema/upgrade/chain/upgradesteps.h"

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
using platform::Variant;

namespace {

constexpr int chainLines = 100000;
constexpr int kChainAccounts = 5000;

QTemporaryDir& ChainFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// The program's folders inside the run's own tree, as an office's machine has them.
void MakeProgramTree()
{
    const QDir root(ChainFolder().path());
    kvbbench::SetUpProgramTree(root, {"data", "windows", "temp", "drives"});
}

// The version-1 year, made once: the tables of version 1, the accounting date of 2000, accounts
// and entries of two lines spread over the months.
const QString& OldYearPath()
{
    static const QString path = [] {
        MakeProgramTree();
        const QString made = ChainFolder().filePath(QStringLiteral("KVB1.MDB"));
        db::Database year = db::Database::Create(made);
        for (const kvb::SchemaTable& table : kvb::AccountingYearSchema()) {
            if (table.database.isEmpty() && kvb::PresentAt(table, 1))
                kvb::EnsureSchemaTable(year, table, 1);
        }
        year.Execute("INSERT INTO PREF (NUM, PREF) VALUES (2, '31/12/2000')");
        year.Execute("INSERT INTO PREF (NUM, PREF) VALUES (46, '1')");
        db::Workspace::Default().BeginTrans();
        for (int a = 1; a <= kChainAccounts; ++a)
            year.Execute(QStringLiteral("INSERT INTO CPT (NUM, NCPT, CLASSE, TYPE, LIB, DEBIT, CREDIT) VALUES (?, ?, '', 0, ?, 0, 0)"),
                         {a, QStringLiteral("%1").arg(400000 + a), QStringLiteral("COMPTE %1").arg(a)});
        for (int i = 0; i < chainLines; ++i) {
            const int entry = i / 2 + 1;
            const double amount = ((entry % 997) + 1) * 1.25;
            year.Execute(QStringLiteral("INSERT INTO ECR (NOECR, [DATE], NUMJRL, NUMCPT, MT, LIBELLE) VALUES (?, ?, ?, ?, ?, ?)"),
                         {entry, QDate(2000, 1, 1).addDays(entry % 360), entry % 5 + 1, i % kChainAccounts + 1,
                          i % 2 == 0 ? amount : -amount, QStringLiteral("ECRITURE %1").arg(entry)});
        }
        db::Workspace::Default().CommitTrans();
        year.Close();
        return made;
    }();
    return path;
}

QString OldYearCopy()
{
    const QString& old = OldYearPath(); // makes the program's folders first
    const QString copy = QDir(platform::ProgramFolders::data()).filePath(QStringLiteral("KVB.MDB"));
    QFile::remove(copy);
    QFile::copy(old, copy);
    return copy;
}

// The steps 2 to 131 as the program holds them: the chain stops at the next one.
kvb::UpgradeStepTable EarlySteps()
{
    const kvb::UpgradeStepTable all = kvb::ProductionUpgradeSteps();
    kvb::UpgradeStepTable steps;
    for (const qint32 version : kvb::UpgradeChainVersions()) {
        if (version <= 131 && all.Find(version))
            steps.Add(version, *all.Find(version));
    }
    return steps;
}

// The chain run once on a fresh copy of the old year: begin and end mark the chain itself, the
// copy and the opening before it and the closing after it left out. False when the chain did not
// stop at step 132 as it must.
bool RunEarlyChain(const kvb::UpgradeStepTable& steps, const std::function<void()>& begin, const std::function<void()>& end)
{
    const QString path = OldYearCopy();
    kvb::InstallMainDb(db::Database::Open(path));
    // The chain stops at step 132, which this table does not hold, and says so.
    platform::ui::ScriptedDialogs dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("l'étape 132 n'existe pas"));
    const platform::ui::ScopedDialogService scoped(dialogs);
    kvbbench::QuietUpgradeHost host(path, QStringLiteral("Exercice 2000"));
    begin();
    const kvb::UpgradeOutcome outcome = kvb::CheckAndUpgradeDb(host, steps);
    end();
    kvb::ForgetMainDb();
    return outcome == kvb::UpgradeOutcome::StepMissing && dialogs.Failures().isEmpty();
}

void BM_EarlyChain_Layer(benchmark::State& state)
{
    const kvb::UpgradeStepTable steps = EarlySteps();
    kvb::InstallLastNoEcr(kvb::GetLastNoEcr);
    for (auto _ : state) {
        state.PauseTiming();
        if (!RunEarlyChain(steps, [&] { state.ResumeTiming(); }, [&] { state.PauseTiming(); }))
            state.SkipWithError("the chain did not stop at step 132");
        state.ResumeTiming();
    }
    kvb::InstallLastNoEcr({});
}

kvbbench::ReplayOutcome replayed;
size_t replayedStatements = 0;

// The statements the chain ran, run again by raw SQLite on a fresh copy of the old year.
void BM_EarlyChain_Replay(benchmark::State& state)
{
    static const kvbbench::Recording recording = [] {
        const kvb::UpgradeStepTable steps = EarlySteps();
        kvb::InstallLastNoEcr(kvb::GetLastNoEcr);
        kvbbench::Recording recorded = kvbbench::RecordStatements(
            [&](const std::function<void()>& begin, const std::function<void()>& end) { RunEarlyChain(steps, begin, end); });
        kvb::InstallLastNoEcr({});
        return recorded;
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

// The two tables rewritten with the columns they gain, the indexes made again.
void BM_EarlyChain_Raw(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = OldYearCopy();
        sqlite3* raw = kvbbench::OpenRaw(path);
        state.ResumeTiming();
        const int result = sqlite3_exec(raw,
                     "BEGIN;"
                     "CREATE TABLE ECR_NEW AS SELECT *, 0 AS AVANCE, 0 AS DEV, 0 AS NUMLF, '' AS CODELF FROM ECR;"
                     "DROP TABLE ECR; ALTER TABLE ECR_NEW RENAME TO ECR;"
                     "CREATE INDEX ECR_NUMECR ON ECR(NOECR); CREATE INDEX ECR_NUMCPT ON ECR(NUMCPT);"
                     "CREATE TABLE CPT_NEW AS SELECT *, 0 AS AVANCE, '' AS AFF, 0 AS NUMCAT FROM CPT;"
                     "DROP TABLE CPT; ALTER TABLE CPT_NEW RENAME TO CPT;"
                     "CREATE INDEX CPT_NCPT ON CPT(NCPT);"
                     "COMMIT;",
                     nullptr, nullptr, nullptr);
        state.PauseTiming();
        if (result != SQLITE_OK)
            state.SkipWithError(sqlite3_errmsg(raw));
        sqlite3_close(raw);
        state.ResumeTiming();
    }
}

// Each case runs three times and its median is kept: the machines it runs on are shared.
BENCHMARK(BM_EarlyChain_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_EarlyChain_Replay)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_EarlyChain_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunBenchmarks(argc, argv, kvbbench::MedianReporter::Clock::Cpu, [](const kvbbench::MedianReporter& reporter) {
        std::printf("\n%d entry lines; the chain's %zu statement runs replayed, %d refused%s%s\n", chainLines, replayedStatements,
                    replayed.refused, replayed.refused ? ", the first: " : "", qPrintable(replayed.firstRefusal));
        kvbbench::PrintRatioTable(reporter, {{"Steps 2-131 / replay", "BM_EarlyChain_Layer", "BM_EarlyChain_Replay"},
                                             {"Steps 2-131 / least rewrite", "BM_EarlyChain_Layer", "BM_EarlyChain_Raw"}});
    });
}
