// The first start on an empty data folder, up to the login window: what the program puts there
// (the two years and the opener's model copied from the year shipped, the demonstration shipped,
// the shipped files) and the side databases it copies, in wall time since most of it is writing
// files. Beside it, the first start that ships nothing and its parts, and the floor of any way of
// making the same folder: copying the finished files.
#include "bench/benchrunner.h"
#include "core/places/sidedatabasesbuild.h"
#include "core/settings/programidentity.h"
#include "core/settings/programini.h"
#include "core/users/passwordhash.h"
#include "demo/demofile.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"
#include "schema/newyear/newyeardb.h"
#include "shell/startup/firstrun.h"
#include "shell/startup/programservices.h"
#include "shell/startup/shippeddatabases.h"
#include "core/places/sidedatabases.h"

#include <QGuiApplication>
#include <QDirIterator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QDate firstrunToday(2026, 3, 15);

// A fresh program tree for one run: its data, Windows, temporary and drive folders (the opener's
// model is made in a drive), and its KVB.INI.
struct FirstRunTree {
    QTemporaryDir root;
    FirstRunTree()
    {
        for (const char* folder : {"data", "windows", "temp", "drives"})
            QDir(root.path()).mkpath(QLatin1String(folder));
        platform::SetDrivesRoot(root.filePath(QStringLiteral("drives")));
        platform::ProgramFolders::setData(data());
        platform::ProgramFolders::setWindows(root.filePath(QStringLiteral("windows")));
        platform::ProgramFolders::setTemp(root.filePath(QStringLiteral("temp")));
        kvb::SetProgramIniPath(root.filePath(QStringLiteral("windows/KVB.INI")));
    }
    QString data() const { return root.filePath(QStringLiteral("data")); }
};

void firstrunBuildSideDatabases(const QString& data)
{
    kvb::BuildPostcodeDb(QDir(data).filePath(QStringLiteral("CP.MDB")));
    kvb::BuildCommuNaissDb(QDir(data).filePath(QStringLiteral("Anx/CommuNaiss.MDB")));
}

// The program's folder with the databases it ships, made as the build makes them, once.
const QTemporaryDir& firstrunProgram()
{
    static QTemporaryDir program;
    static const bool made = [] {
        FirstRunTree tree;
        return kvb::MakeShippedDatabases(program.filePath(QStringLiteral("shipped")), firstrunToday);
    }();
    if (!made)
        std::abort();
    return program;
}

void BM_FirstRun_Whole(benchmark::State& state)
{
    platform::ProgramFolders::setProgram(firstrunProgram().path());
    for (auto _ : state) {
        state.PauseTiming();
        FirstRunTree tree;
        state.ResumeTiming();
        kvb::PrepareFirstRun(tree.data(), firstrunToday);
        kvb::OpenSideDatabases();
        state.PauseTiming();
        for (platform::db::Database db : {kvb::PostcodeDb(), kvb::CommuNaissDb()})
            db.Close();
        kvb::SetPostcodeDb({});
        kvb::SetCommuNaissDb({});
        state.ResumeTiming();
    }
    platform::ProgramFolders::setProgram(QString());
}

void BM_FirstRun_LongWay(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        FirstRunTree tree;
        state.ResumeTiming();
        kvb::PrepareFirstRun(tree.data(), firstrunToday, QString());
        firstrunBuildSideDatabases(tree.data());
    }
}

void BM_FirstRun_Prepare(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        FirstRunTree tree;
        state.ResumeTiming();
        kvb::PrepareFirstRun(tree.data(), firstrunToday, QString());
    }
}

void BM_FirstRun_NewYear(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        FirstRunTree tree;
        state.ResumeTiming();
        kvb::CreateNewYearDb(QDir(tree.data()).filePath(QStringLiteral("KVB.MDB")),
                             {kvb::FirstRunOfficeName, firstrunToday, QDate(2026, 1, 1)})
            .Close();
    }
}

void BM_FirstRun_Demo(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        FirstRunTree tree;
        state.ResumeTiming();
        kvb::DemoOptions options;
        options.until = firstrunToday;
        kvb::FillDemoFile(QDir(tree.data()).filePath(QStringLiteral("ZIVUVU.MDB")), options);
    }
}

void BM_FirstRun_SideDatabases(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        FirstRunTree tree;
        state.ResumeTiming();
        firstrunBuildSideDatabases(tree.data());
    }
}

void BM_FirstRun_HashPassword(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(kvb::HashPassword(QStringLiteral("7319")));
}

// Copying every file a first start leaves in the data folder (the model is beside it).
void BM_FirstRun_CopyFinished(benchmark::State& state)
{
    FirstRunTree made;
    kvb::PrepareFirstRun(made.data(), firstrunToday, QString());
    firstrunBuildSideDatabases(made.data());
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir target;
        state.ResumeTiming();
        QDirIterator files(made.root.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString copy = target.filePath(QDir(made.root.path()).relativeFilePath(file));
            QDir().mkpath(QFileInfo(copy).path());
            QFile::copy(file, copy);
        }
    }
}

BENCHMARK(BM_FirstRun_Whole)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_FirstRun_LongWay)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_FirstRun_Prepare)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_FirstRun_NewYear)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_FirstRun_Demo)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_FirstRun_SideDatabases)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_FirstRun_HashPassword)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_FirstRun_CopyFinished)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The generator prints the year's reconciliations before it archives them.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    kvb::SetProgramExeName(QStringLiteral("Kvb"));
    kvb::InstallProgramServices();
    return kvbbench::RunComparisons(argc, argv, {{"first start (copy of its files as raw)", "BM_FirstRun_Whole", "BM_FirstRun_CopyFinished"},
                                     {"first start shipping nothing (same raw)", "BM_FirstRun_LongWay", "BM_FirstRun_CopyFinished"}},
                                    kvbbench::MedianReporter::Clock::Wall, "first start");
}
