#include "shell/ui/menus/menushellcommands.h"

#include "core/users/techintervention.h"
#include "platform/uiservices/dialogservice.h"
#include "schema/repair/opening/savcopy.h"
#include "shell/backup/autosave.h"
#include "shell/ui/dialogs/fmsg.h"
#include "shell/ui/dsav.h"
#include "schema/diagnostic/filediagnostic.h"
#include "shell/ui/mdimain.h"
#include "shell/menus/menutable.h"
#include "shell/ui/params/paramcommands.h"
#include "shell/ui/users/userwindowcommands.h"
#include "shell/ui/years/trialreset.h"

namespace kvb::shell {

void RegisterMenuCommands(MenuCommands& commands, MDIMain& main)
{
    commands.Add(QStringLiteral("MenuCompta"), int(MenuComptaItem::Quitter), [&main](int) { main.close(); });
    for (const MenuHead& head : MenuHeads())
        commands.Add(QStringLiteral("MenuBar"), head.index, [&main](int index) { main.MenuBar_Click(index); });
    commands.AddArray(QStringLiteral("MenuExercice"), [&main](int index) { main.MenuExercice_Click(index); });
    commands.AddArray(QStringLiteral("MenuAnt"), [&main](int index) { main.MenuAnt_Click(index); });
    commands.Add(QStringLiteral("MenuCompta"), int(MenuComptaItem::ImpressionsDifferees),
                 [&main](int) { main.ShowDeferredPrints(); });
    commands.Add(QStringLiteral("menuHelp"), int(MenuHelpItem::APropos), [&main](int) { main.ShowAbout(); });
    commands.Add(QStringLiteral("MenuUtil"), int(MenuUtilItem::DiagnosticFichiers), [](int) { DiagnosticFichiers(false); });
    commands.Add(QStringLiteral("MenuUtil"), int(MenuUtilItem::CorrectionDiagnostic), [&main](int) {
        if (!AskTechIntervention(QStringLiteral("Correction des anomalies du diagnostic"), 0))
            return;
        // The timer's housekeeping first, so that the copy and the correction see the day as it stands.
        main.RunTimer1Once();
        if (ReportCopiesAuto(true))
            DiagnosticFichiers(true);
    });
    commands.Add(QStringLiteral("MenuUtil"), int(MenuUtilItem::CopieSav), [](int) {
        if (MakeAutoSaveCopy())
            platform::ui::MsgBox(QStringLiteral("La copie SAV est terminée !"), platform::ui::vbInformation,
                                 QStringLiteral("Copie SAV"));
    });
    commands.Add(QStringLiteral("MenuUtil"), int(MenuUtilItem::JournalDeBord), [](int) { ShowActivityJournal(); });
    commands.Add(QStringLiteral("MenuUtil"), int(MenuUtilItem::SuiviModifications), [](int) { ShowAuditTrail(); });
    commands.Add(QStringLiteral("MenuUtil"), int(MenuUtilItem::MiseAZeroEssai), [&main](int) { ResetTrialLedger(main); });
    commands.Add(QStringLiteral("MenuUtil"), int(MenuUtilItem::UtilitairesTechniques), [&main](int) {
        OpenTechUtilities({.doQuit = [&main] { return main.doQuit(false); }, .endProgram = [&main] { main.EndProgram(); }});
    });
    commands.Add(QStringLiteral("MenuCompta"), int(MenuComptaItem::ParametresGeneraux), [&main](int) {
        ShowGeneralParams();
        main.AfterGeneralParams();
    });
    commands.Add(QStringLiteral("MenuCompta"), int(MenuComptaItem::ParametresLoyers), [](int) { ShowRentParams(); });
    commands.Add(QStringLiteral("MenuCompta"), int(MenuComptaItem::ParametresFermages), [](int) { ShowFarmParams(); });
    commands.Add(QStringLiteral("menuHelp"), int(MenuHelpItem::AideRaccourcis), [&main](int) { main.ShowShortcutHelp(); });
    commands.Add(QStringLiteral("menuHelp"), int(MenuHelpItem::Calculatrice), [&main](int) { main.StartCalculator(); });
    commands.Add(QStringLiteral("menuHelp"), int(MenuHelpItem::Messages), [](int) { ShowMakerMessagesWindow(false); });
    commands.Add(QStringLiteral("menuHelp"), int(MenuHelpItem::EnvoyerMessage), [&main](int) { main.WriteToMaker(); });
    for (const MenuEditItem item : {MenuEditItem::Annuler, MenuEditItem::Couper, MenuEditItem::Copier, MenuEditItem::Coller,
                                    MenuEditItem::Effacer, MenuEditItem::ToutSelectionner})
        commands.Add(QStringLiteral("MenuEdit"), int(item), [&main](int index) { main.MenuEdit_Click(index); });
    commands.AddArray(QStringLiteral("MenuFen"), [&main](int index) { main.MenuFen_Click(index); });
    for (int group = 1; group <= HelpGroupCount; ++group) {
        const QString documents = HelpGroupArray(group);
        commands.AddArray(documents, [&main, documents](int index) { main.menuHelpGroup_Click(documents, index); });
    }
}

} // namespace kvb::shell
