#include "shell/ui/day/daycommands.h"

#include "accounts/ui/hooks/cptinsaisie.h"
#include "accounts/ui/selection/flistecpt.h"
#include "declarations/csn/activitygate.h"
#include "shell/day/cptinsaisie.h"
#include "entry/draft/draftfile.h"
#include "entry/ui/grid/entrymenucommands.h"
#include "entry/ui/grid/fsaisie.h"
#include "platform/ui/windows/forms.h"
#include "shell/day/annualclosinggate.h"
#include "shell/day/closingprints.h"
#include "shell/menus/menutable.h"
#include "shell/ui/day/annualclosingentry.h"
#include "shell/ui/day/switchoverentry.h"
#include "shell/ui/day/dailyclosing.h"
#include "shell/ui/day/entryday.h"
#include "shell/ui/day/reconciliationentry.h"
#include "shell/ui/mdimain.h"

namespace kvb::shell {

namespace {

EntryDayHost daycommandsHost(MDIMain& main, const MenuCommands& commands)
{
    return {.area = main.Area(),
            .runTimer1 = [&main] { main.Timer1_Timer(); },
            .menuCompta = [&main](int index) { main.MenuCompta_Click(index); },
            .mainCaption = [&main] { return main.windowTitle(); },
            .itemCaption = [&main](int index) { return main.Menu(QStringLiteral("MenuCompta"))->Caption(index); },
            .printItemCaption = [&main](int index) { return main.Menu(QStringLiteral("MenuEtat"))->Caption(index); },
            .setAutomaticEntryMenu = [&main](bool advanceMode) { main.SetAutomaticEntryMenu(advanceMode); },
            .accountsListOpen = [] {
                const FListeCPT* list = platform::ui::FindForm<FListeCPT>();
                return list != nullptr && list->IsLoaded();
            },
            .quitForMonthlyBackup = [&main] { main.QuitForMonthlyBackup(); },
            .started = [&commands](FSaisie& window,
                                   bool advanceMode) { entry::StartEntryWindow(window, advanceMode, commands); }};
}

} // namespace

void RegisterDayCommands(MenuCommands& commands, MDIMain& main)
{
    InstallActivityDeclarationGate(CheckActivityDeclarationEntry);
    // The account card locks an account's reminder level while it is on a line being typed.
    InstallCptInSaisie([](const QString& code) {
        FSaisie* window = entry::OpenFSaisie();
        return IsCptInSaisie(code, window != nullptr ? &window->Model().Grid() : nullptr, DraftPath(false));
    });
    for (const MenuComptaItem item : {MenuComptaItem::SaisieEcritures, MenuComptaItem::SaisieAvance}) {
        commands.Add(QStringLiteral("MenuCompta"), int(item),
                     [&main, &commands](int index) {
                         if (!entry::ShowZuqInstead(main.Area()))
                             OpenEntryDay(index, daycommandsHost(main, commands));
                     });
    }
    if (InstalledClosingPrintEngine() != nullptr) {
        commands.Add(QStringLiteral("MenuCompta"), int(MenuComptaItem::ClotureJournaliere), [&main, &commands](int) {
            if (ClosingPrintEngine* engine = InstalledClosingPrintEngine())
                DailyClosing(*engine, daycommandsHost(main, commands));
        });
    }
    RegisterAnnualClosingEntry(commands, main);
    RegisterReconciliationEntry(commands, main);
    RegisterSwitchOverEntry(commands, main);
}

} // namespace kvb::shell
