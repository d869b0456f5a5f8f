#include "entry/ui/grid/accountlistentryactions.h"

#include "accounts/accountlist/accountlistflags.h"
#include "core/records/prefs/prefs.h"
#include "entry/ui/grid/entrymenucommands.h"
#include "entry/ui/grid/fsaisie.h"
#include "entry/ui/grid/fsaisiegenerated.h"
#include "platform/uiservices/dialogservice.h"
#include "print/cheques/chequebook.h"

namespace kvb::entry {

namespace {

constexpr int accountlistentryConsigner = 1;
constexpr int accountlistentryPertesProfits = 2;
constexpr int accountlistentryCheque = 3;
constexpr int accountlistentryMenuSaisie = 1;         // of the accounting menu
constexpr int accountlistentryMenuConsignation = 5;   // of the automatic-entry menu
constexpr int accountlistentryMenuPertesProfits = 10; // of the automatic-entry menu

int accountlistentryMakro(int code)
{
    return code == accountlistentryConsigner ? accountlistentryMenuConsignation : accountlistentryMenuPertesProfits;
}

// The automatic-entry dialog of code 1 or 2 over the ticked accounts, the list hidden meanwhile.
void accountlistentryRunMakro(int code, const MenuCommands& commands)
{
    AccountListEntryPoints& list = AccountListWindow();
    if (list.ShowList)
        list.ShowList(false);
    commands.Run(QStringLiteral("MenuMakro"), accountlistentryMakro(code));
    if (AccountListWindow().ShowList)
        AccountListWindow().ShowList(true);
}

void accountlistentryRun(int code, const MenuCommands& commands)
{
    if (code == accountlistentryCheque) {
        const QString journal = ReadPref(Pref::JlCdcDcn);
        if (GetChequePrinter(journal).isEmpty()) {
            platform::ui::MsgBox(QStringLiteral("Cette action n'est pas possible car vous n'utilisez pas de "
                                                "lettres-chèques automatiques sur le journal n°")
                                     + journal + QStringLiteral(" !"),
                                 platform::ui::vbInformation);
            return;
        }
    }
    const bool wasLoaded = OpenFSaisie() != nullptr;
    commands.Run(QStringLiteral("MenuCompta"), accountlistentryMenuSaisie);
    FSaisie* window = OpenFSaisie();
    if (window == nullptr || !window->isVisible())
        return;
    bool stays = wasLoaded;
    if (window->Model().LineCount() > 1) {
        platform::ui::MsgBox(QStringLiteral("Veuillez d'abord comptabiliser les écritures saisies !"),
                             platform::ui::vbInformation);
        window->activateWindow();
        stays = true;
    } else {
        window->activateWindow();
        SetListeAction(true);
        if (code == accountlistentryCheque) {
            SoldeCLI(*window);
            stays = true;
        } else {
            accountlistentryRunMakro(code, commands);
        }
        SetListeAction(false);
    }
    if (!stays && OpenFSaisie() != nullptr)
        OpenFSaisie()->Unload();
}

} // namespace

void InstallAccountListEntryActions(const MenuCommands& commands)
{
    AccountListActions().EntryAction = [&commands](int code) { accountlistentryRun(code, commands); };
    AccountListActions().AdvanceEntryOpen = [] { return EntryWindowInAdvanceMode(); };
    AccountListActions().EntryActionOffered = [&commands](int code) {
        if (code == accountlistentryCheque)
            return commands.Has(QStringLiteral("MenuCompta"), accountlistentryMenuSaisie);
        return (code == accountlistentryConsigner || code == accountlistentryPertesProfits)
               && commands.Has(QStringLiteral("MenuMakro"), accountlistentryMakro(code));
    };
}

} // namespace kvb::entry
