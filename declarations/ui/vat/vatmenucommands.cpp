#include "declarations/ui/vat/vatmenucommands.h"

#include "core/dialogs/askvalue.h"
#include "core/dialogs/questiondialog.h"
#include "core/records/prefs/prefs.h"
#include "core/users/accessrights.h"
#include "declarations/ui/vat/fdecltim.h"
#include "declarations/ui/vat/fdecltva.h"
#include "declarations/vat/registrationstats.h"
#include "declarations/vat/taxformtexts.h"
#include "declarations/vat/vatreturnaid.h"
#include "fees/print/lists/stampstatistics.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

#include <cmath>

namespace kvb::declarations {

namespace {

constexpr int vatmenuAid = 23;  // of the prints menu
constexpr int vatmenuCa3 = 24;
constexpr int vatmenuRegistrationStats = 6; // of the fee menu
constexpr int vatmenu2646 = 41;

int vatmenuAccountingMonth()
{
    return int(platform::Val(ReadPref(Pref::DateComptable).mid(3, 2)));
}

const QString vatmenuImpossible = QStringLiteral("Impression impossible !");

// "Aide à la déclaration TVA...": a month, or through the dialog's button a range of dates within
// one month. The month of the accounting date waits for the fees to be carried into the books.
void vatmenuVatAid(const QString& caption)
{
    if (!VerifDroitAcces(accessfn::ModulesRestreints))
        return;
    UnloadDQuestDiv();
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(13, false);
    dialog.SetCaption(caption);
    dialog.SetVisible(QStringLiteral("Command2"), true);
    dialog.ShowModal();
    const int answer = dialog.retVal;
    const double month = platform::Val(dialog.Text(QStringLiteral("Text1(25)")));
    UnloadDQuestDiv();
    if (answer == 1) {
        if (month < 1 || month > 12 || month != std::floor(month))
            platform::ui::MsgBox(QStringLiteral("Le numéro de mois doit être compris entre 1 et 12."), platform::ui::vbExclamation,
                                 vatmenuImpossible);
        else if (int(month) == vatmenuAccountingMonth() && FeesAwaitingCarryOver())
            platform::ui::MsgBox(QStringLiteral("Veuillez d'abord reporter les taxes en comptabilité !"), platform::ui::vbInformation,
                                 caption);
        else
            PrintDeclTVAAide(int(month), true);
        return;
    }
    if (answer != -1)
        return;
    QuestionDialog& range = LoadDQuestDiv();
    range.init(5, false);
    range.SetCaption(caption);
    range.ShowModal();
    const bool accepted = range.retVal == 1;
    const QString from = range.Text(QStringLiteral("Text1(12)"));
    const QString to = range.Text(QStringLiteral("Text1(10)"));
    UnloadDQuestDiv();
    if (!accepted)
        return;
    if (from.mid(3) != to.mid(3))
        platform::ui::MsgBox(QStringLiteral("La fourchette de date ne peut pas être à cheval sur 2 mois."), platform::ui::vbExclamation,
                             vatmenuImpossible);
    else
        PrintDeclTVAAide(0, true, from, to);
}

// With stamps in the month, their statistics and the registration's share one job.
void vatmenuPrintRegistrationStats()
{
    const QString title = QStringLiteral("Statistique de l'enregistrement sur états...");
    const int month = AskMonthNumber(title);
    if (month == 0)
        return;
    if (!StampLinesInMonth(month)) {
        PrintStatEnregistrement(month, true);
        return;
    }
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return;
    OpenPrintJob(title);
    const bool going = PrintStatTimbres(month, false) && PrintStatEnregistrement(month, false);
    ClosePrintJob();
    if (going)
        DispatchPrintJob(answer);
}

} // namespace

void RegisterVatMenuCommands(MenuCommands& commands, std::function<QMdiArea*()> area)
{
    commands.Add(QStringLiteral("MenuEtat"), vatmenuAid,
                 [](int) { vatmenuVatAid(QStringLiteral("Aide à la déclaration TVA...")); });
    commands.Add(QStringLiteral("MenuEtat"), vatmenuCa3, [area](int) {
        if (VerifDroitAcces(accessfn::ModulesRestreints))
            OpenFDeclTVA(area ? area() : nullptr);
    });
    commands.Add(QStringLiteral("MenuTaxe"), vatmenuRegistrationStats, [](int) { vatmenuPrintRegistrationStats(); });
    commands.Add(QStringLiteral("MenuTaxe"), vatmenu2646, [area](int) {
        if (VerifDroitAcces(accessfn::ModulesRestreints))
            OpenFDeclTIM(area ? area() : nullptr);
    });
}

} // namespace kvb::declarations
