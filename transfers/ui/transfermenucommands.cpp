#include "transfers/ui/transfermenucommands.h"

#include "accounts/saving/accountsavehooks.h"
#include "core/commands/menurequests.h"
#include "core/edi/component/edimigration.h"
#include "core/records/prefs/prefs.h"
#include "core/ui/demailatalvo.h"
#include "core/users/accessrights.h"
#include "core/workstation/posts/lockfile.h"
#include "entry/ui/grid/entrymenucommands.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "transfers/ui/validation/dvalidvirt.h"
#include "transfers/ui/requests/dvrtdem.h"
#include "transfers/ui/requests/dvrtdem2007.h"
#include "transfers/ui/requests/dvrtdemrefus.h"
#include "transfers/ui/history/fedihisto.h"
#include "transfers/notices/batchprints.h"
#include "transfers/notices/linedocuments.h"
#include "platform/ui/windows/forms.h"

namespace kvb::transfers {

namespace {

constexpr int transfermenuValidation = 23; // of the accounting menu
constexpr int transfermenuRequests = 27;   // of the automatic-entry menu
constexpr int transfermenuRefused = 18;    // of the consultation menu
constexpr int transfermenuHistory = 16;    // of the consultation menu
constexpr int transfermenuPreparatory = 6; // of the accounting menu
constexpr int transfermenuNotices = 24;    // of the accounting menu
// Held by the validation window while it is open on a workstation.
constexpr int validationLockRecord = 23;

void openValidation(const std::function<bool()>& wentToDraft, const std::function<bool(QString&)>& askAdvanceDate,
                    const std::function<void()>& openEdiParameters)
{
    if (!VerifDroitAcces(accessfn::ValidationVirements))
        return;
    if (IsLockRecBusy(lockrec::DateChange)) {
        platform::ui::MsgBox(QStringLiteral("La clôture journalière en cours sur un autre poste n'autorise pas l'accès à la validation des "
                                            "virements CDCNet-EDI pour le moment."),
                             platform::ui::vbCritical, QStringLiteral("Saisie pas autorisée"));
        return;
    }
    if (!LockRec(validationLockRecord, true)) {
        platform::ui::MsgBox(QStringLiteral("La validation des virements CDCNet-EDI est actuellement utilisée par un autre utilisateur."),
                             platform::ui::vbCritical, QStringLiteral("Interdit"));
        return;
    }
    OfferEmailToMaker();
    {
        DValidVirt window;
        window.Load();
        window.SetAskAdvanceDate(askAdvanceDate);
        if (window.init(ReadPref(Pref::EdiAutoriserValidationSimplifiee).toInt(), wentToDraft))
            window.Show(platform::ui::ShowMode::Modal);
        window.Unload();
    }
    UnlockRec(validationLockRecord);
    ProposeMigrationEdiV11(false, openEdiParameters);
}

} // namespace

void RegisterMenuCommands(MenuCommands& commands, std::function<bool()> wentToDraft,
                          std::function<bool(QString&)> askAdvanceDate)
{
    // "Paramètres généraux..." on their CDCNet-EDI page, where version 11 is activated.
    auto openEdiParameters = [&commands] {
        PendingMenuRequests().parametersPage = 7;
        commands.Run(QStringLiteral("MenuCompta"), 31);
        PendingMenuRequests().parametersPage = 0;
    };
    commands.Add(QStringLiteral("MenuCompta"), transfermenuValidation,
                 [wentToDraft = std::move(wentToDraft), askAdvanceDate = std::move(askAdvanceDate), openEdiParameters](int) {
                     openValidation(wentToDraft, askAdvanceDate, openEdiParameters);
                 });
    commands.Add(QStringLiteral("MenuMakro"), transfermenuRequests, [](int) {
        if (!entry::PostEntryGridFirst())
            return;
        const QString caption = QStringLiteral("Demandes de virement CDCNet-EDI...");
        const QString version = ReadPref(Pref::VersionInteropActes);
        if (version.compare(QLatin1String("2007")) < 0) {
            OpenDVrtDem(caption);
            return;
        }
        OpenDVrtDem2007(caption);
    });
    // The account record hands a new account back to the request window that asked for it.
    AccountSaveHooks hooks = AccountSaveHooksInstalled();
    hooks.answerRequester = [previous = hooks.answerRequester](const QString& requester, qint32 num) {
        return DVrtDem2007TakesNewAccount(requester, num) || DVrtDemTakesNewAccount(requester, num)
               || (previous && previous(requester, num));
    };
    InstallAccountSaveHooks(hooks);
    commands.Add(QStringLiteral("MenuConsulte"), transfermenuRefused, [](int) { OpenDVrtDemRefus(); });
    commands.Add(QStringLiteral("MenuConsulte"), transfermenuHistory, [](int) {
        FEdiHisto& window = platform::ui::DefaultForm<FEdiHisto>();
        window.Show();
        window.raise();
        window.activateWindow();
    });
    commands.Add(QStringLiteral("MenuCompta"), transfermenuPreparatory, [](int) {
        if (VerifDroitAcces(accessfn::DocumentsPreparatoires) && !PrintVrtPreparatoires())
            platform::ui::MsgBox(QStringLiteral("Il n'y a pas de document préparatoire CDCNet-EDI en attente d'impression !"),
                                 platform::ui::vbInformation, QStringLiteral("Edition des documents préparatoires CDCNet-EDI..."));
    });
    commands.Add(QStringLiteral("MenuCompta"), transfermenuNotices, [](int) {
        if (VerifDroitAcces(accessfn::AvisOpere) && !PrintAvisOpereListe())
            platform::ui::MsgBox(QStringLiteral("Il n'y a pas d'avis d'opéré CDCNet-EDI en attente d'impression !"), platform::ui::vbInformation,
                                 QStringLiteral("Edition des avis d'opéré CDCNet-EDI..."));
    });
    // The popup of posted entry lines prints a transfer's documents.
    InstallTransferDocumentProducers();
}

} // namespace kvb::transfers
