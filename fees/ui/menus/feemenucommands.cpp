#include "fees/ui/menus/feemenucommands.h"

#include "accounts/entries/ecrdocument.h"
#include "core/dialogs/questiondialog.h"
#include "core/records/prefs/prefs.h"
#include "core/users/accessrights.h"
#include "core/workstation/posts/lockfile.h"
#include "core/workstation/posts/workstation.h"
#include "fees/posting/reporttaxes.h"
#include "fees/posting/waitinginvoices.h"
#include "fees/print/lists/invoicebook.h"
#include "fees/print/lists/notarystatisticsprint.h"
#include "fees/print/lists/participationsrecap.h"
#include "fees/ui/templates/dcan.h"
#include "fees/ui/tariff/dvarjtx.h"
#include "fees/ui/lists/femolrem.h"
#include "fees/ui/menus/feenotemenu.h"
#include "fees/ui/lists/ffactu.h"
#include "fees/ui/note/ftaxe.h"
#include "fees/ui/lists/ftaxel.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/dialogservice.h"

namespace kvb::fees {

namespace {

constexpr int feemenuFacturier = 9;
constexpr int feemenuListeTaxes = 5;
constexpr int feemenuStatEcretement = 45;
constexpr int feemenuStatNotaires = 8;
constexpr int feemenuEmolumentsRemis = 36;
constexpr int feemenuVariablesTarif = 11;
constexpr int feemenuCanevas = 12;
constexpr int feemenuProjet = 3;
constexpr int feemenuRecapParticipations = 33;
constexpr int feemenuReportEntry = 27; // of the accounting menu
constexpr int feemenuReportLock = 13; // a fee report run from the menu, one workstation at a time

void feemenuForbidden(const QString& message)
{
    platform::ui::MsgBox(message, platform::ui::vbCritical, QStringLiteral("Interdit"));
}

void feemenuReportTaxes()
{
    if (!VerifDroitAcces(accessfn::ReportTaxes))
        return;
    if (!Workstation().MainPost) {
        feemenuForbidden(QStringLiteral("Le report des taxes n'est autorisé qu'à partir du poste principal."));
        return;
    }
    const bool ran = RunIfLockRec(feemenuReportLock, [] {
        if (PrintFacturesEnAttente(QStringLiteral("le report des taxes")))
            ReportTaxes(true);
    });
    if (!ran)
        feemenuForbidden(QStringLiteral("Le report des taxes est actuellement en cours sur un autre poste."));
}

// The period and the three choices asked in the question dialog's period mode, under the caption the
// main window gives the entry.
void feemenuStatNotaire()
{
    if (!VerifDroitAcces(accessfn::ModulesRestreints))
        return;
    UnloadDQuestDiv();
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(5, false);
    dialog.SetCaption(QStringLiteral("Statistique par clercs..."));
    for (const char* check : {"Check1", "Check2", "Check3"})
        dialog.SetVisible(QString::fromLatin1(check), true);
    dialog.SetEnabled(QStringLiteral("Check3"), !ReadPref(Pref::RefNotaire).isEmpty());
    const QString accounting = ReadPref(Pref::DateComptable);
    dialog.SetText(QStringLiteral("Text1(12)"), QStringLiteral("01/01/") + accounting.right(4));
    dialog.SetText(QStringLiteral("Text1(10)"), accounting);
    dialog.ShowModal();
    if (dialog.retVal == 1)
        PrintStatNotaire(dialog.Text(QStringLiteral("Text1(12)")), dialog.Text(QStringLiteral("Text1(10)")),
                         dialog.Value(QStringLiteral("Check1")), dialog.Value(QStringLiteral("Check2")),
                         dialog.Value(QStringLiteral("Check3")));
    UnloadDQuestDiv();
}

} // namespace

void RegisterMenuCommands(MenuCommands& commands, std::function<QMdiArea*()> area)
{
    const QString menu = QStringLiteral("MenuTaxe");
    // The popup of posted entry lines shows the duplicate of a line's invoice.
    EcrDocumentProducers().feeInvoice = [](const EcrDocument& line) {
        PreviewInvoiceBookDuplicate({line.piece, line.date, line.feeNote});
    };
    commands.Add(menu, feemenuListeTaxes, [area](int) { OpenFTaxeL(area ? area() : nullptr, false); });
    commands.Add(menu, feemenuEmolumentsRemis, [area](int) { OpenFEmolRem(area ? area() : nullptr); });
    commands.Add(menu, feemenuStatEcretement, [area](int) { OpenFTaxeL(area ? area() : nullptr, true); });
    commands.Add(menu, feemenuStatNotaires, [](int) { feemenuStatNotaire(); });
    RegisterFeeNoteCommands(commands, area);
    commands.Add(menu, feemenuProjet, [area](int) {
        OpenDCanProjects([area](qint32 client, const QString& project) { NewFeeNoteForProject(client, project, area); });
    });
    commands.Add(menu, feemenuFacturier, [area = std::move(area)](int) {
        if (VerifDroitAcces(accessfn::ModulesRestreints))
            OpenFFactu(area ? area() : nullptr);
    });
    commands.Add(menu, feemenuVariablesTarif, [](int) {
        if (!VerifDroitAcces(accessfn::ModulesRestreints))
            return;
        DVarJTX& window = platform::ui::DefaultForm<DVarJTX>();
        window.Show(platform::ui::ShowMode::Modeless);
        window.raise();
        window.activateWindow();
    });
    commands.Add(menu, feemenuCanevas, [](int) {
        if (VerifDroitAcces(accessfn::ModulesRestreints))
            OpenDCanTemplates();
    });
    // The template window's own menu.
    for (int entry : {1, 2, 4, 5, 6, 8, 10, 11, 12, 14})
        commands.Add(QStringLiteral("MenuCanevas"), entry, [](int index) {
            if (DCan* window = platform::ui::FindForm<DCan>())
                window->MenuCanevas_Click(index);
        });
    // The fee window's line menu, popped up by its "Ligne de taxe...". "Fermer ce menu" only
    // closes it: choosing it is its whole effect, so it stays enabled.
    commands.Add(QStringLiteral("MenuLigne"), 0, [](int) {});
    for (int entry : {2, 4, 5, 7})
        commands.Add(QStringLiteral("MenuLigne"), entry, [](int index) {
            if (FTaxe* window = platform::ui::FindForm<FTaxe>())
                window->MenuLigne_Click(index);
        });
    commands.Add(menu, feemenuRecapParticipations, [](int) { PrintRecapParticipations(); });
    commands.Add(QStringLiteral("MenuCompta"), feemenuReportEntry, [](int) { feemenuReportTaxes(); });
}

} // namespace kvb::fees
