/*
 * Binds task, fixed-asset, export and closing menu entries to the functions that open their
 * windows, and opens the task list itself. RegisterMenuCommands fills the command table with
 * lambdas keyed by menu array and index, then installs the callbacks through which the task
 * dialogs and the dashboard export are reached. Where an entry needs an access right, the check
 * runs at the time of the command, not at registration.
 */
#include "tasks/ui/tasks/taskmenucommands.h"

#include "accounts/ui/tabs/cpthangingtabs.h"
#include "core/dialogs/dashboardexportwindow.h"
#include "core/users/accessrights.h"
#include "platform/ui/windows/forms.h"
#include "tasks/ui/auditfile/auditfilewindow.h"
#include "tasks/ui/auditfile/secondtimewindow.h"
#include "tasks/ui/tasks/dtache.h"
#include "tasks/ui/fammort.h"
#include "tasks/ui/dashboard/fparamexporttdb.h"
#include "tasks/ui/tasks/ftaches.h"
#include "tasks/ui/runexportfec.h"

namespace kvb::tasks {

namespace {

constexpr int taskmenuListeDesTaches = 0;
constexpr int taskmenuImmobilisations = 40;
constexpr int taskmenuExportFiscal = 10;
constexpr int taskmenuMonthlyDashboard = 15; // of "Export des données comptables"
constexpr int taskmenuSecondTemps = 2;
constexpr int taskmenuRemoteClosing = 4;

} // namespace

FTaches* ShowTaskList()
{
    FTaches* window = platform::ui::FindForm<FTaches>();
    if (window == nullptr) {
        window = new FTaches();
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->Load();
    }
    // An empty caption marks a window not yet initialised, so a list already open skips init and
    // is just brought forward. When init answers false the window is unloaded and the caller gets
    // nullptr.
    if (window->Caption().isEmpty() && !window->init(0)) {
        window->Unload();
        return nullptr;
    }
    window->Show();
    window->activateWindow();
    window->raise();
    return window;
}

void RegisterMenuCommands(MenuCommands& commands)
{
    commands.Add(QStringLiteral("MenuUtil"), taskmenuListeDesTaches, [](int) { ShowTaskList(); });
    commands.Add(QStringLiteral("MenuConsulte"), taskmenuImmobilisations, [](int) { ShowFAmmort(); });
    commands.Add(QStringLiteral("MenuExport"), taskmenuExportFiscal, [](int) { RunExportFec(); });
    // The dashboard sent is the one its print shows: the same right.
    commands.Add(QStringLiteral("MenuExport"), taskmenuMonthlyDashboard, [](int) {
        if (VerifDroitAcces(accessfn::ClotureJournaliere))
            ShowDashboardExport(false);
    });
    // The table is captured by reference because the second-time window runs other menu entries
    // through it, so it must stay at the same address for as long as this command or its callback
    // can run.
    commands.Add(QStringLiteral("MenuInspect"), taskmenuSecondTemps, [&commands](int) {
        if (VerifDroitAcces(accessfn::ComptesGeneraux))
            OpenSecondTime([&commands](const QString& array, int index) { commands.Run(array, index); });
    });
    commands.Add(QStringLiteral("MenuInspect"), taskmenuRemoteClosing, [](int) { ShowFInspection(); });
    InstallCptTaskDialogs({.add = AddTaskFor, .change = ChangeTask, .duplicate = DuplicateTaskOf});
    InstallDashboardExportWindow(ShowDashboardExport);
}

} // namespace kvb::tasks
