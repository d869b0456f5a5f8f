/*
 * Binds the rent menu's items to the windows and dialogs they open. RegisterMenuCommands first
 * sets the guard that checks the two rent classes, then installs the hooks and index store used by
 * code beneath these windows, and finally adds the commands. Record windows are reused and
 * modeless, while the index dialogs are created for each command and unloaded at its end.
 */
#include "rents/ui/rentmenucommands.h"

#include "accounts/records/classtable.h"
#include "accounts/records/cptkinds.h"
#include "accounts/saving/accountsavehooks.h"
#include "accounts/ui/accountwindows.h"
#include "platform/ui/forms.h"
#include "platform/uiservices/dialogservice.h"
#include "rents/indices/rentindices.h"
#include "rents/notices/leaseupdate.h"
#include "rents/settings/rentsettings.h"
#include "platform/uiservices/hourglass.h"
#include "rents/ui/dindex.h"
#include "rents/ui/fappel.h"
#include "rents/ui/duenoticerun.h"
#include "rents/ui/dindice.h"
#include "rents/ui/fimm.h"
#include "rents/ui/ownermoneycommands.h"

namespace kvb::rents {

namespace {

// A record window: to the front when shown, else prepared and shown.
template <class T>
void rentmenuOpenRecordWindow()
{
    // init runs only when the window is not visible, so choosing the menu item again brings an
    // open window forward without resetting what the user is doing in it.
    T& window = platform::ui::DefaultForm<T>();
    if (!window.isVisible()) {
        window.init();
        window.Show(platform::ui::ShowMode::Modeless);
    }
    window.raise();
    window.activateWindow();
}

// The account window of a rent class on its record view, its first account shown.
void rentmenuOpenClassWindow(const QString& classe)
{
    // Entries count from 1, with 0 for a class that is not found. InitFCptClasse takes the
    // position from 0 and ShowFCpt the entry itself: entry 3 gives 2 and 3.
    const int entry = FindClassEntry(classe);
    if (entry == 0)
        return;
    InitFCptClasse(entry - 1);
    ShowFCpt(entry);
}

} // namespace

// Both classes must exist. The message is shown here, so a caller only has to stop on false.
bool RentClassesReady()
{
    if (FindClassEntry(cptclass::RentOwners) != 0 && FindClassEntry(cptclass::RentTenants) != 0)
        return true;
    platform::ui::MsgBox(QStringLiteral("Veuillez créer les collectifs suivant :\r"
                                        "411200 'CLIENTS PROPRIETAIRES' et 411100 'CLIENTS LOCATAIRES'.\r"
                                        "Vous devrez ensuite réinitialiser le programme."),
                         platform::ui::vbInformation, QStringLiteral("Interdit"));
    return false;
}

void RegisterMenuCommands(MenuCommands& commands, const RentMenuServices& services)
{
    const QString menu = QStringLiteral("MenuLoyer");
    commands.SetGuard(menu, [](int) { return RentClassesReady(); });
    // The runs started below the rent windows (the rent parameters' update of all leases) ask
    // through them.
    InstallDueNoticeHooks(RentDueNoticeHooks(services));
    InstallRentIndexStore(services.indexStore);
    // Copies the installed hooks, changes one field and puts them back; starting from an empty
    // structure would drop the others.
    AccountSaveHooks hooks = AccountSaveHooksInstalled();
    hooks.reloadRentParams = LoadParamLoyers;
    InstallAccountSaveHooks(hooks);
    commands.Add(menu, int(MenuLoyerItem::Immeubles), [](int) { rentmenuOpenRecordWindow<FImm>(); });
    commands.Add(menu, int(MenuLoyerItem::ComptesProprietaires), [](int) { rentmenuOpenClassWindow(cptclass::RentOwners); });
    commands.Add(menu, int(MenuLoyerItem::ComptesLocataires), [](int) { rentmenuOpenClassWindow(cptclass::RentTenants); });
    for (const MenuLoyerItem item : {MenuLoyerItem::AvisDEcheance, MenuLoyerItem::QuittancesCumulatives}) {
        // item is captured by value because the command runs long after the loop variable is gone.
        commands.Add(menu, int(item), [item](int) {
            platform::ui::SetHourglass(true);
            FAppel& window = platform::ui::DefaultForm<FAppel>();
            window.init(item == MenuLoyerItem::QuittancesCumulatives);
            platform::ui::SetHourglass(false);
            window.Show(platform::ui::ShowMode::Modeless);
            window.raise();
        });
    }
    commands.Add(menu, int(MenuLoyerItem::BauxAIndexer), [services](int) {
        // The store is requested each time the command runs, not at registration; services is
        // copied into the lambda for that.
        DIndex dialog(services.indexStore(), RentDueNoticeHooks(services));
        dialog.Load();
        // A positive count hands the dialog to ShowIndexationDialog. Zero gives the message, a
        // negative count gives none, and in both cases the loaded dialog is unloaded below.
        const int count = dialog.init(IndexationMonthsAhead());
        if (count > 0) {
            ShowIndexationDialog(dialog, services);
            return;
        }
        if (count == 0)
            platform::ui::MsgBox(QStringLiteral("Il n'y a pas de bail à indexer !"), platform::ui::vbInformation, QStringLiteral("Indexation"));
        if (dialog.IsLoaded())
            dialog.Unload();
    });
    commands.Add(menu, int(MenuLoyerItem::IndicesDeRevision), [services](int) {
        DIndice dialog(services.indexStore());
        dialog.Load();
        dialog.init();
        dialog.SetCaption(QStringLiteral("Indices de révision..."));
        dialog.Show(platform::ui::ShowMode::Modal);
        if (dialog.IsLoaded())
            dialog.Unload();
    });
    RegisterOwnerMoneyCommands(commands);
}

} // namespace kvb::rents
