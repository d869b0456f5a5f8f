/*
 * Registers three menu commands, each found by menu name and index, and holds the code they run.
 * The fee calculation can go on to another command through the same MenuCommands object, while the
 * other two fill a default window by init before showing it.
 */
#include "rents/ui/ownermoneycommands.h"

#include "platform/ui/forms.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "rents/managementfees/managementfeerun.h"
#include "rents/ui/fassu.h"
#include "rents/ui/fdivliste.h"

namespace kvb::rents {

namespace {

constexpr int ownermoneyManagementFees = 14;   // of the fee menu
constexpr int ownermoneyInsuranceRun = 45;     // of the rent menu
constexpr int ownermoneyDelayedReceipts = 17;  // of the rent menu
constexpr int ownermoneyFeeNotesPosting = 27;  // "Report des taxes" of the accounting menu

void ownermoneyManagementFeeRun(const MenuCommands& commands)
{
    const QString title = QStringLiteral("Calcul des honoraires de gestion");
    switch (CalculHonoGestion()) {
    case ManagementFeeOutcome::Invoiced:
        // Invoicing alone leaves the client accounts undebited, as the message says, so a Yes goes
        // straight on to the posting command through the menu registry.
        if (platform::ui::MsgBox(QStringLiteral("Le calcul des honoraires de gestion est terminé. Pour que les comptes clients soient "
                                                "effectivement débités, vous devez effectuer le 'Report des taxes'.\r\n\r\n"
                                                "Voulez-vous effectuer cette opération maintenant ?"),
                                 platform::ui::vbYesNo | platform::ui::vbQuestion, title)
            == platform::ui::vbYes)
            commands.Run(QStringLiteral("MenuCompta"), ownermoneyFeeNotesPosting);
        break;
    case ManagementFeeOutcome::Nothing:
        platform::ui::MsgBox(QStringLiteral("Il n'y a plus d'honoraire de gestion à calculer !"), platform::ui::vbInformation, title);
        break;
    // A stopped run ends here without a message.
    case ManagementFeeOutcome::Stopped:
        break;
    }
}

} // namespace

void OpenInsuranceRun(bool technical)
{
    FAssu& window = platform::ui::DefaultForm<FAssu>();
    // A window already on screen only comes to the front: init is not run again, so its rows stay
    // and the technical argument of this call has no effect.
    if (window.isVisible()) {
        window.raise();
        window.activateWindow();
        return;
    }
    platform::ui::SetHourglass(true);
    const int count = window.init(false, technical);
    platform::ui::SetHourglass(false);
    // init has already run on the default form, so with no row to list the form is unloaded if
    // loaded, and never shown.
    if (count < 1) {
        if (window.IsLoaded())
            window.Unload();
        return;
    }
    window.Show(platform::ui::ShowMode::Modeless);
    window.raise();
}

void RegisterOwnerMoneyCommands(MenuCommands& commands)
{
    // The handler keeps a reference to commands, which must therefore outlive the registered
    // entry.
    commands.Add(QStringLiteral("MenuTaxe"), ownermoneyManagementFees, [&commands](int) { ownermoneyManagementFeeRun(commands); });
    commands.Add(QStringLiteral("MenuLoyer"), ownermoneyInsuranceRun, [](int) { OpenInsuranceRun(false); });
    commands.Add(QStringLiteral("MenuLoyer"), ownermoneyDelayedReceipts, [](int) {
        FDivListe& window = platform::ui::DefaultForm<FDivListe>();
        window.init(1);
        window.Show(platform::ui::ShowMode::Modeless);
        window.raise();
    });
}

} // namespace kvb::rents
