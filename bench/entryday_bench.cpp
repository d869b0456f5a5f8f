// The entry window opened from the accounting menu on a year of 1,000,000 posted lines (bench/ledgeryear.h),
// on the main post: "Saisie des écritures..." asks the day; "Ok" keeps the accounting date, or takes
// the next day (its start runs: the day's parameters, the dispatch, the delayed receipts). The time
// runs from that "Ok" until the window is shown with its first work done (the main window's menu
// command returned, the events it left handled). The aim is a window ready within 0.3 s.
#include "bench/benchrunner.h"
#include "bench/closeddialogs.h"
#include "bench/entryservices.h"
#include "bench/ledgeryear.h"
#include "closing/ui/date/ddate.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/maindb.h"
#include "core/settings/officefolders.h"
#include "core/users/currentuser.h"
#include "core/workstation/posts/workstation.h"
#include "entry/draft/draftfile.h"
#include "entry/ui/grid/entrymenucommands.h"
#include "entry/ui/grid/fsaisie.h"
#include "platform/db/files/database.h"
#include "platform/os/paths/programfolders.h"
#include "platform/ui/windows/forms.h"
#include "shell/menus/menutable.h"
#include "shell/ui/mdimain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>

namespace {

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The office: the year in the data folder, the main post, an accountant allowed to post.
platform::db::Database OpenOffice()
{
    const QString data = kvbbench::BenchFolder().filePath("data");
    platform::ProgramFolders::setData(data);
    platform::ProgramFolders::setWork(kvbbench::BenchFolder().filePath("work"));
    QDir().mkpath(data);
    QDir().mkpath(kvbbench::BenchFolder().filePath("work/TempKVB"));
    const QString file = data + QStringLiteral("/KVB.MDB");
    if (!QFile::exists(file))
        kvbbench::FillLedgerYear(file);
    platform::db::Database year = platform::db::Database::Open(file);
    kvb::InstallMainDb(year);
    kvb::WritePref(kvb::Pref::TypeJourneeEnCours, QStringLiteral("0"));
    // The CDC's journal; the office has no office-account journal.
    kvb::WritePref(kvb::Pref::JlCdcDcn, QStringLiteral("01"));
    kvb::InitOfficeFolders();
    kvb::SetDraftFolder(kvbbench::BenchFolder().filePath("work/TempKVB/"));
    kvb::Workstation().MainPost = true;
    kvb::Workstation().WorkstationNo = 1;
    kvb::CurrentUser().PROFIL = 1;
    kvb::CurrentUser().COMPTA2 = 1;
    return year;
}

// The user moving to the next day confirms it, the last day left open; every other question is
// answered no.
class NextDayConfirmed : public kvbbench::ClosedDialogs {
public:
    int MsgBox(const QString& prompt, int, const QString&) override
    {
        return prompt.startsWith(QStringLiteral("Etes-vous sûr de vouloir passer au "))
                       || prompt.startsWith(QStringLiteral("La dernière journée n'est pas clôturée !"))
                   ? platform::ui::vbYes
                   : platform::ui::vbNo;
    }
};

// Once the date dialog is shown modally: the next day first when asked, then "Ok", noting when.
void OkWhenAsked(bool nextDay, double& okCpu, QElapsedTimer& okWall)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, nextDay, &okCpu, &okWall] {
        kvb::dDate* dialog = platform::ui::FindForm<kvb::dDate>();
        if (dialog == nullptr || !dialog->isVisible() || !dialog->IsShownModal())
            return;
        poll->stop();
        poll->deleteLater();
        if (nextDay)
            dialog->Command1_Click(2);
        okCpu = ThreadCpuSeconds();
        okWall.start();
        dialog->Command1_Click(0);
    });
    poll->start(0);
}

// nextDay: the day moves on and its start runs; else the accounting date stays.
void EntryWindowAfterOk(benchmark::State& state, bool nextDay)
{
    platform::db::Database year = OpenOffice();
    NextDayConfirmed answers;
    const platform::ui::ScopedDialogService dialogs(answers);
    kvb::MDIMain main;
    double cpu = 0;
    for (auto _ : state) {
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("28/12/2026"));
        double okCpu = 0;
        QElapsedTimer okWall;
        OkWhenAsked(nextDay, okCpu, okWall);
        main.MenuCompta_Click(int(kvb::MenuComptaItem::SaisieEcritures));
        QApplication::processEvents();
        const double wall = okWall.isValid() ? double(okWall.nsecsElapsed()) / 1e9 : 0.0;
        cpu += ThreadCpuSeconds() - okCpu;
        kvb::FSaisie* window = kvb::entry::OpenFSaisie();
        const QString day = nextDay ? QStringLiteral("29/12/2026") : QStringLiteral("28/12/2026");
        if (window == nullptr || okCpu == 0 || window->LabelDate->text() != day) {
            state.SkipWithError("the entry window did not open on its day");
            break;
        }
        state.SetIterationTime(wall);
        window->Unload();
        QApplication::processEvents();
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
    kvb::ForgetMainDb();
    year.Close();
}

void BM_EntryWindow_SameDay(benchmark::State& state)
{
    EntryWindowAfterOk(state, false);
}

void BM_EntryWindow_NextDay(benchmark::State& state)
{
    EntryWindowAfterOk(state, true);
}

BENCHMARK(BM_EntryWindow_SameDay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Repetitions(3);
BENCHMARK(BM_EntryWindow_NextDay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kvbbench::InstallEntryServices();
    return kvbbench::RunBenchmarks(argc, argv, kvbbench::MedianReporter::Clock::Wall, [](const kvbbench::MedianReporter& reporter) {
        std::printf("\nfenêtre de saisie prête après « Ok », 1 000 000 lignes (wall) : %.1f ms le même jour, %.1f ms le "
                    "jour suivant\n",
                    reporter.Time("BM_EntryWindow_SameDay"), reporter.Time("BM_EntryWindow_NextDay"));
    });
}
