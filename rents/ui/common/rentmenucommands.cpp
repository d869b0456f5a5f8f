#include "rents/ui/remittance/ownerremittancewindow.h"
#include "rents/ui/common/rentmenucommands.h"

#include "accounts/records/classtable.h"
#include "accounts/records/cptkinds.h"
#include "accounts/saving/accountsavehooks.h"
#include "accounts/ui/account/accountwindows.h"
#include "core/commands/menurequests.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/dialogservice.h"
#include "rents/collection/receipt/collectiondate.h"
#include "rents/declaration/declrfprint.h"
#include "rents/indices/rentindices.h"
#include "rents/notices/leaseupdate.h"
#include "rents/settings/rentsettings.h"
#include "platform/uiservices/hourglass.h"
#include "rents/ui/collection/collectiongate.h"
#include "rents/ui/runs/dindex.h"
#include "core/ini/rentproglink.h"
#include "rents/ui/letters/fappel.h"
#include "rents/ui/owners/ffact.h"
#include "rents/ui/lease/fbail.h"
#include "rents/ui/runs/duenoticerun.h"
#include "rents/ui/runs/dindice.h"
#include "rents/ui/building/fimm.h"
#include "rents/ui/lot/flot.h"
#include "rents/ui/remittance/frevlettre.h"
#include "rents/ui/owners/ownermoneycommands.h"

namespace kvb::rents {

namespace {

// A record window: to the front when shown, else prepared and shown.
template <class T>
void rentmenuOpenRecordWindow()
{
    T& window = platform::ui::DefaultInnerForm<T>();
    if (!window.isVisible()) {
        window.init();
        window.Show(platform::ui::ShowMode::Modeless);
    }
    window.raise();
    window.activateWindow();
}

} // namespace

void OpenRemittanceStatements(int kind)
{
    platform::ui::SetHourglass(true);
    FRevLettre& window = platform::ui::DefaultInnerForm<FRevLettre>();
    window.Load();
    window.init(kind);
    platform::ui::SetHourglass(false);
    window.Show(platform::ui::ShowMode::Modeless);
    window.raise();
}

void OpenClassWindow(const QString& classe)
{
    const int entry = FindClassEntry(classe);
    if (entry == 0)
        return;
    InitFCptClasse(entry - 1);
    ShowFCpt(entry);
}

bool RentClassesReady()
{
    if (FindClassEntry(cptclass::RentOwners()) != 0 && FindClassEntry(cptclass::RentTenants()) != 0)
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
    InstallOwnerRemittanceWindow();
    // The runs started below the rent windows (the rent parameters' update of all leases) ask
    // through them.
    InstallDueNoticeHooks(RentDueNoticeHooks(services));
    InstallRentIndexStore(services.indexStore);
    AccountSaveHooks hooks = AccountSaveHooksInstalled();
    hooks.reloadRentParams = LoadParamLoyers;
    // The lot window takes the owner account it asked for; the lease window its tenant or owner.
    hooks.answerRequester = [previous = hooks.answerRequester](const QString& requester, qint32 num) {
        if (requester == QLatin1String("LOT")) {
            FLot* lot = platform::ui::FindForm<FLot>();
            if (lot != nullptr && lot->isVisible()) {
                lot->SetProp(num);
                return true;
            }
        }
        const bool tenant = requester == QLatin1String("BAIL-LOC");
        if (tenant || requester == QLatin1String("BAIL-PROP")) {
            FBail* lease = platform::ui::FindForm<FBail>();
            if (lease == nullptr || !lease->isVisible())
                return false;
            if (tenant) {
                lease->SetLoc(num);
                lease->Box(QStringLiteral("REF")).setFocus();
            } else {
                lease->SetProp(num);
                lease->Choice(QStringLiteral("TYPEBAIL")).setFocus();
            }
            lease->raise();
            return true;
        }
        return previous && previous(requester, num);
    };
    InstallAccountSaveHooks(hooks);
    // The lot window takes the building it asked for.
    InstallLotBuildingReceiver([](qint32 num) {
        FLot* lot = platform::ui::FindForm<FLot>();
        if (lot == nullptr || !lot->isVisible())
            return false;
        lot->SetImmeuble(num);
        lot->Text1[7].setFocus();
        return true;
    });
    // The lease window takes the lot it asked for, and opens from the lot window.
    InstallLotLeaseReceiver([](const QString& noLot) {
        FBail* lease = platform::ui::FindForm<FBail>();
        if (lease != nullptr && lease->isVisible())
            lease->SetNoLot(noLot);
    });
    InstallLotLeaseOpener([](qint32 num) { OpenFicheBail(num); });
    commands.Add(menu, int(MenuLoyerItem::Baux), [](int) { rentmenuOpenRecordWindow<FBail>(); });
    // The collection of rents and of farm leases (the farm menu's guard is its own); the receipts
    // just posted print through "Edition des chèques et reçus..." limited to the receipts.
    const auto printReceipts = [&commands] {
        PendingMenuRequests().receiptsOnly = true;
        commands.Run(QStringLiteral("MenuCompta"), 4);
        PendingMenuRequests().receiptsOnly = false;
    };
    // Every collection and remittance passes the same gate, its closed-day question titled with the item's caption.
    const auto gate = [services](const QString& caption, std::function<void()> print = {}) {
        return CollectionGateHost{services.wentToDraft, caption, services.askDate, services.runTimer1, std::move(print)};
    };
    commands.Add(menu, int(MenuLoyerItem::Encaissements), [gate, printReceipts](int) {
        OpenCollection(1, gate(QStringLiteral("Encaissements..."), printReceipts));
    });
    commands.Add(QStringLiteral("MenuFerm"), MenuFermEncaissement, [gate, printReceipts](int) {
        OpenCollection(2, gate(QStringLiteral("Encaissement..."), printReceipts));
    });
    // The remittance to one owner, through the same gate.
    commands.Add(menu, int(MenuLoyerItem::Reversement), [gate](int) {
        OpenOwnerRemittance(1, gate(QStringLiteral("Reversement...")));
    });
    commands.Add(QStringLiteral("MenuFerm"), MenuFermReversement, [gate](int) {
        OpenOwnerRemittance(2, gate(QStringLiteral("Reversement...")));
    });
    // The supplier invoices paid for owners, when the rent program accepts the accounting date.
    commands.Add(menu, int(MenuLoyerItem::EcheancierDesFactures), [](int) {
        if (!CheckRentProgDate())
            return;
        FFact& window = platform::ui::DefaultInnerForm<FFact>();
        window.Show(platform::ui::ShowMode::Modeless);
        window.raise();
        window.activateWindow();
    });
    // The owners to remit and the remittance statements, of rents and of farm leases.
    commands.Add(menu, int(MenuLoyerItem::ReversementsEnSerie), [gate](int) {
        OpenSerialRemittance(1, gate(QStringLiteral("Reversements en série...")));
    });
    commands.Add(QStringLiteral("MenuFerm"), MenuFermReversementEnSerie, [gate](int) {
        OpenSerialRemittance(2, gate(QStringLiteral("Reversement en série...")));
    });
    commands.Add(menu, int(MenuLoyerItem::DecomptesDeReversements), [](int) { OpenRemittanceStatements(1); });
    commands.Add(QStringLiteral("MenuFerm"), MenuFermDecomptesDeReversement, [](int) { OpenRemittanceStatements(2); });
    // The collection and remittance entries' sub-menus, at the accounting date or in advance: the entry's tag
    // names the menu entry to run and the mode.
    for (const auto& [subMenu, parent] : {std::pair{"MenuLoyerAvance1", "MenuLoyer"}, std::pair{"MenuFermAvance1", "MenuFerm"},
                                          std::pair{"MenuLoyerAvance2", "MenuLoyer"}, std::pair{"MenuFermAvance2", "MenuFerm"}}) {
        for (const int item : {1, 2}) {
            commands.Add(QLatin1String(subMenu), item, [&commands, services, subMenu, parent](int index) {
                const AdvanceMenuTarget target =
                    ReadAdvanceMenuTag(services.menuTag ? services.menuTag(QLatin1String(subMenu), index) : QString());
                SetAdvanceEntryMode(target.advance);
                commands.Run(QLatin1String(parent), target.entry);
                // A menu guard that refused leaves no advance mode behind for the next entry.
                SetAdvanceEntryMode(false);
            });
        }
    }
    commands.Add(menu, int(MenuLoyerItem::Lots), [](int) { rentmenuOpenRecordWindow<FLot>(); });
    commands.Add(menu, int(MenuLoyerItem::Immeubles), [](int) { rentmenuOpenRecordWindow<FImm>(); });
    commands.Add(menu, int(MenuLoyerItem::ComptesProprietaires), [](int) { OpenClassWindow(cptclass::RentOwners()); });
    commands.Add(menu, int(MenuLoyerItem::ComptesLocataires), [](int) { OpenClassWindow(cptclass::RentTenants()); });
    for (const MenuLoyerItem item : {MenuLoyerItem::AvisDEcheance, MenuLoyerItem::QuittancesCumulatives}) {
        commands.Add(menu, int(item), [item](int) {
            platform::ui::SetHourglass(true);
            FAppel& window = platform::ui::DefaultInnerForm<FAppel>();
            window.init(item == MenuLoyerItem::QuittancesCumulatives);
            platform::ui::SetHourglass(false);
            window.Show(platform::ui::ShowMode::Modeless);
            window.raise();
        });
    }
    commands.Add(menu, int(MenuLoyerItem::BauxAIndexer), [services](int) {
        DIndex dialog(services.indexStore(), RentDueNoticeHooks(services));
        dialog.Load();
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
    commands.Add(menu, int(MenuLoyerItem::AideDeclarationRevenusFonciers), [](int) { AskAideDeclRF(false); });
    RegisterOwnerMoneyCommands(commands, services.wentToDraft);
}

} // namespace kvb::rents
