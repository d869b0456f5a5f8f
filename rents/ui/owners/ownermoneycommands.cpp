#include "rents/ui/owners/ownermoneycommands.h"

#include "core/amounts/workdate.h"
#include "core/dialogs/askvalue.h"
#include "core/dialogs/questiondialog.h"
#include "core/files/progress/progresswindow.h"
#include "core/ini/rentproglink.h"
#include "core/records/year/maindb.h"
#include "core/users/accessrights.h"
#include "core/workstation/posts/closingelsewhere.h"
#include "core/workstation/posts/entryusers.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/programfolders.h"
#include "platform/vb/format/format.h"
#include "print/letters/rtf/rtfoutput.h"
#include "rents/letters/owner/remittanceletter.h"
#include "core/records/prefs/prefs.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/vb/variant/conversions.h"
#include "rents/insurance/insuranceannualrecap.h"
#include "rents/insurance/insurancerecaps.h"
#include "rents/managementfees/managementfeerun.h"
#include "rents/ui/collection/collectiongate.h"
#include "rents/ui/owners/fassu.h"
#include "rents/ui/runs/fdivliste.h"

#include <QDir>

namespace kvb::rents {

namespace {

constexpr int ownermoneyManagementFees = 14;   // of the fee menu
constexpr int ownermoneyInsuranceRun = 45;     // of the rent menu
constexpr int ownermoneyDelayedReceipts = 17;  // of the rent menu
constexpr int ownermoneyFarmDelayedReceipts = 22; // of the farm-lease menu
constexpr int ownermoneyExpiringLeases = 27;   // of the rent menu
constexpr int ownermoneyQuarterRecap = 46;     // of the rent menu
constexpr int ownermoneyAnnualRecap = 47;      // of the rent menu
constexpr int ownermoneyFeeNotesPosting = 27;  // "Report des taxes" of the accounting menu
constexpr int ownermoneyCumulativeStatements = 51; // of the rent menu

void ownermoneyManagementFeeRun(const MenuCommands& commands)
{
    const QString title = QStringLiteral("Calcul des honoraires de gestion");
    switch (CalculHonoGestion()) {
    case ManagementFeeOutcome::Invoiced:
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
    case ManagementFeeOutcome::Stopped:
        break;
    }
}

// The PASS-GRL schedule of a month, a quarter or a span of dates ("MenuLoyerGrl" 1–3).
void ownermoneyPassGrl(int entry)
{
    const QString captions[] = {QStringLiteral("Mensuel"), QStringLiteral("Trimestriel"), QStringLiteral("Date à date")};
    const QString title = QStringLiteral("Bordereau ") + captions[entry - 1];
    if (entry == 1) {
        if (const int month = AskMonthNumber(title))
            PrintBordereauGrl(100 + month, QString(), QString());
        return;
    }
    if (entry == 2) {
        if (const int quarter = AskQuarterNumber(title))
            PrintBordereauGrl(200 + quarter, QString(), QString());
        return;
    }
    UnloadDQuestDiv();
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(5, false);
    dialog.SetCaption(title);
    dialog.SetText(QStringLiteral("Text1(12)"), ReadPref(Pref::DateReouvertureExercice));
    dialog.SetText(QStringLiteral("Text1(10)"), ReadPref(Pref::DateComptable));
    dialog.ShowModal();
    const bool chosen = dialog.retVal == 1;
    const QString from = dialog.Text(QStringLiteral("Text1(12)"));
    const QString to = dialog.Text(QStringLiteral("Text1(10)"));
    UnloadDQuestDiv();
    if (chosen)
        PrintBordereauGrl(300, from, to);
}

// The list window afresh: a list already shown is closed first (the receipts list remits then).
FDivListe& ownermoneyListWindow()
{
    if (FDivListe* shown = platform::ui::FindForm<FDivListe>())
        shown->Unload();
    return platform::ui::DefaultInnerForm<FDivListe>();
}

// The tenants' cheques whose remittance waits for their delay, of the rents (1) or the farm leases (2);
// the rents' list only at a day the rent-management program has not passed.
void ownermoneyShowDelayedReceipts(int management)
{
    if (management == 1 && !CheckRentProgDate())
        return;
    FDivListe& window = ownermoneyListWindow();
    window.init(management);
    window.Show(platform::ui::ShowMode::Modeless);
    window.raise();
}

} // namespace

// The period (the working month's next twelve months) and, for rents, the kind of leases asked,
// then the list.
void OpenExpiringLeases(int gestion, std::function<void(qint32)> farmLeaseOpener)
{
    const QDate work = platform::DateOfSerial(platform::CDate(GetWorkDate()).dateSerial());
    UnloadDQuestDiv();
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(22, false);
    dialog.SetText(QStringLiteral("Text1(36)"), work.toString(QStringLiteral("dd/MM/yyyy")));
    dialog.SetText(QStringLiteral("Text1(35)"), work.addMonths(12).toString(QStringLiteral("dd/MM/yyyy")));
    if (gestion == 2) {
        for (const char* control : {"Picture1(0)", "Option1(18)", "Option1(19)", "Option1(20)"})
            dialog.SetVisible(QString::fromLatin1(control), false);
    }
    dialog.ShowModal();
    const bool chosen = dialog.retVal == 1;
    const int kind = dialog.Value(QStringLiteral("Option1(18)")) ? 1 : (dialog.Value(QStringLiteral("Option1(19)")) ? 2 : 3);
    const QString from = dialog.Text(QStringLiteral("Text1(36)"));
    const QString to = dialog.Text(QStringLiteral("Text1(35)"));
    UnloadDQuestDiv();
    if (!chosen)
        return;
    platform::ui::SetHourglass(true);
    FDivListe& window = ownermoneyListWindow();
    window.farmLeaseOpener = std::move(farmLeaseOpener);
    window.initExpiring(gestion == 2 ? 0 : kind, from, to, gestion);
    platform::ui::SetHourglass(false);
    window.Show(platform::ui::ShowMode::Modeless);
    window.raise();
}

namespace {

// "Relevés cumulatifs des propriétaires...": one cumulative statement per rent owner, over the
// period asked (the whole account up to the accounting date when none is typed).
void ownermoneyCumulativeStatementsRun()
{
    const QString caption = QStringLiteral("Relevés cumulatifs des propriétaires...");
    UnloadDQuestDiv();
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(5, false);
    dialog.ShowModal();
    const bool chosen = dialog.retVal == 1;
    const QString from = dialog.Text(QStringLiteral("Text1(12)")).trimmed();
    const QString to = dialog.Text(QStringLiteral("Text1(10)")).trimmed();
    UnloadDQuestDiv();
    RtfOutputDoc doc;
    if (!chosen || !OpenRtfOutput(doc))
        return;
    const QString period = to.isEmpty() ? ReadPref(Pref::DateComptable) : to + u'\t' + from;
    platform::ui::SetHourglass(true);
    QList<qint32> owners;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE CLASSE='4112' ORDER BY LIB"),
                                                        platform::db::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext())
        owners << qint32(rs.Value(0).number());
    rs.Close();
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress) {
        progress->ShowCancellable(caption);
        progress->SetText(QStringLiteral("Préparation des données..."));
    }
    const QString work = QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("tmp.rtf"));
    bool stopped = false;
    for (qsizetype i = 0; i < owners.size(); ++i) {
        if (progress) {
            progress->SetText(QStringLiteral("Préparation des données...")
                              + platform::Format(double(i) / double(owners.size()), QStringLiteral("###.00 %")));
            DoEventsGuarded();
            if (progress->StopRequested()) {
                stopped = true;
                break;
            }
        }
        RemittanceLetterRequest request;
        request.owner = owners.at(i);
        request.dateText = period;
        request.first = 0;
        request.last = 999999;
        request.remittance = false;
        request.outputPath = work;
        if (LettreReversement(request))
            AppendRtfLetter(doc, work, doc.letters + 1);
    }
    CloseRtfDoc(doc);
    platform::ui::SetHourglass(false);
    if (progress)
        progress->Unload();
    if (doc.letters > 0 && !stopped)
        ShowRtfDocument(doc.path);
}

} // namespace

namespace {

// The entry draft offered before the run (AlertBrouillard), as the rent menus were given it.
std::function<bool(const QString&)>& ownermoneyWentToDraft()
{
    static std::function<bool(const QString&)> wentToDraft;
    return wentToDraft;
}

// The refusals before the run: the right, the daily closing elsewhere, the unfinished
// switch-over, the rent program's date, the entry draft. True when the run may start.
bool ownermoneyInsuranceRunAllowed()
{
    if (!VerifDroitAcces(accessfn::CalculAssurances))
        return false;
    if (RefuseEntryDuringClosingElsewhere() || RefuseUnfinishedSwitchOver() || !CheckRentProgDate())
        return false;
    const auto& wentToDraft = ownermoneyWentToDraft();
    return !(wentToDraft && wentToDraft(QStringLiteral("ASSU. LOYER")));
}

} // namespace

void OpenInsuranceRun(bool technical)
{
    if (!ownermoneyInsuranceRunAllowed())
        return;
    FAssu& window = platform::ui::DefaultInnerForm<FAssu>();
    if (window.isVisible()) {
        window.raise();
        window.activateWindow();
        return;
    }
    SetUserInEntry();
    platform::ui::SetHourglass(true);
    const int count = window.init(false, technical);
    platform::ui::SetHourglass(false);
    if (count < 1) {
        if (window.IsLoaded())
            window.Unload();
    } else {
        window.Show(platform::ui::ShowMode::Modeless);
        window.raise();
    }
    SetUserOutOfEntry();
}

void RegisterOwnerMoneyCommands(MenuCommands& commands, std::function<bool(const QString&)> wentToDraft)
{
    ownermoneyWentToDraft() = std::move(wentToDraft);
    commands.Add(QStringLiteral("MenuTaxe"), ownermoneyManagementFees, [&commands](int) { ownermoneyManagementFeeRun(commands); });
    commands.Add(QStringLiteral("MenuLoyer"), ownermoneyInsuranceRun, [](int) { OpenInsuranceRun(false); });
    commands.Add(QStringLiteral("MenuLoyer"), ownermoneyQuarterRecap, [](int) {
        if (const int quarter = AskQuarterNumber(QStringLiteral("Récapitulatif trimestriel des assurances...")))
            PrintRecapAssu(quarter);
    });
    commands.Add(QStringLiteral("MenuLoyer"), ownermoneyExpiringLeases, [](int) { OpenExpiringLeases(1); });
    commands.Add(QStringLiteral("MenuLoyer"), ownermoneyAnnualRecap, [](int) { PrintRecapAssuAnnuel(); });
    for (int entry = 1; entry <= 3; ++entry)
        commands.Add(QStringLiteral("MenuLoyerGrl"), entry, [](int index) { ownermoneyPassGrl(index); });
    commands.Add(QStringLiteral("MenuLoyer"), ownermoneyCumulativeStatements, [](int) { ownermoneyCumulativeStatementsRun(); });
    commands.Add(QStringLiteral("MenuLoyer"), ownermoneyDelayedReceipts, [](int) { ownermoneyShowDelayedReceipts(1); });
    commands.Add(QStringLiteral("MenuFerm"), ownermoneyFarmDelayedReceipts, [](int) { ownermoneyShowDelayedReceipts(2); });
}

} // namespace kvb::rents
