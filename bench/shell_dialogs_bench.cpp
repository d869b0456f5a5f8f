// The question dialog made ready for each of its modes and unloaded again, as every feature asks
// it, and one tick of the main window's millisecond timer, beside the plainest work of the same
// kind: a bare QDialog with one line edit made and deleted, and one QWidget's enabled state read.
// The dialog's figure is the time of one mode (the modes taken in turn).
#include "bench/benchaccounts.h"
#include "bench/closeddialogs.h"
#include "bench/benchrunner.h"
#include "core/dialogs/questiondialog.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/files/database.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "schema/catalogue/newdatabase.h"
#include "shell/dialogs/questmodes.h"
#include "shell/ui/dialogs/dquestdiv.h"
#include "shell/ui/mdimain.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

void OpenYear()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    platform::ProgramFolders::setData(kvbbench::BenchFolder().filePath("data"));
    platform::ProgramFolders::setWork(kvbbench::BenchFolder().filePath("work"));
    QDir().mkpath(kvbbench::BenchFolder().filePath("data"));
    platform::db::Database year = kvb::CreateAccountingYearDb(kvbbench::BenchFolder().filePath("data/KVB.MDB"));
    kvb::InstallMainDb(year);
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/06/2024"));
}

void BM_DQuestDiv_InitUnload(benchmark::State& state)
{
    OpenYear();
    const auto modes = kvb::QuestModes();
    std::size_t next = 0;
    for (auto _ : state) {
        auto& dialog = static_cast<kvb::DQuestDiv&>(kvb::LoadDQuestDiv());
        dialog.init(modes[next].mode, false);
        kvb::UnloadDQuestDiv();
        next = (next + 1) % modes.size();
    }
}

void BM_DQuestDiv_Raw(benchmark::State& state)
{
    for (auto _ : state) {
        auto dialog = std::make_unique<QDialog>();
        auto* edit = new QLineEdit(dialog.get());
        edit->setText(QStringLiteral("15/06/2024"));
        benchmark::DoNotOptimize(edit);
    }
}

void BM_Timer2_Tick(benchmark::State& state)
{
    OpenYear();
    static kvb::MDIMain main;
    for (auto _ : state)
        main.Timer2_Timer();
}

void BM_Timer2_Raw(benchmark::State& state)
{
    static QWidget widget;
    for (auto _ : state)
        benchmark::DoNotOptimize(widget.isEnabled() && !widget.isMinimized());
}

BENCHMARK(BM_DQuestDiv_InitUnload)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_DQuestDiv_Raw)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_Timer2_Tick)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_Timer2_Raw)->Unit(benchmark::kMicrosecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication application(argc, argv);
    kvbbench::ClosedDialogs closed;
    platform::ui::ScopedDialogService dialogs(closed);
    kvb::InstallShellDialogs();
    return kvbbench::RunComparisons(argc, argv, {{"DQuestDiv init + unload, one mode", "BM_DQuestDiv_InitUnload", "BM_DQuestDiv_Raw"}, {"Timer2, one tick", "BM_Timer2_Tick", "BM_Timer2_Raw"}});
}
