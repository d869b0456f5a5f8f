#include "declarations/ui/vat/vatmenucommands.h"

#include "core/records/prefs.h"
#include "core/users/accessrights.h"
#include "declarations/ui/vat/fdecltim.h"
#include "declarations/ui/vat/fdecltva.h"
#include "declarations/vat/registrationstats.h"
#include "declarations/vat/taxformtexts.h"
#include "declarations/vat/vatreturnaid.h"
#include "fees/print/stampstatistics.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/conversions.h"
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

void vatmenuVatAid()
{
    const int month = AskPrintMonth(QStringLiteral("Aide à la déclaration TVA"));
    if (month == 0)
        return;
    if (month == vatmenuAccountingMonth() && FeesAwaitingCarryOver()
        && platform::ui::MsgBox(QStringLiteral("Les taxes en attente de report en comptabilité ne sont pas prises en compte !\r\n\r\n"
                                               "Voulez-vous imprimer malgré tout ?"),
                                platform::ui::vbYesNo | platform::ui::vbQuestion | platform::ui::vbDefaultButton2,
                                QStringLiteral("Attention"))
               != platform::ui::vbYes)
        return;
    PrintDeclTVAAide(month, true);
}

// With stamps in the month, their statistics and the registration's share one job.
void vatmenuPrintRegistrationStats()
{
    const QString title = QStringLiteral("Statistique de l'enregistrement sur états");
    const int month = AskPrintMonth(title);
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

int AskPrintMonth(const QString& title)
{
    const QString typed = platform::ui::InputBox(QStringLiteral("Numéro du mois (1 à 12) :"), title,
                                                 QString::number(vatmenuAccountingMonth())).trimmed();
    if (typed.isEmpty())
        return 0;
    const double month = platform::Val(typed);
    if (month < 1 || month > 12 || month != std::floor(month)) {
        platform::ui::MsgBox(QStringLiteral("Le numéro de mois doit être compris entre 1 et 12."), platform::ui::vbExclamation,
                             QStringLiteral("Impression impossible !"));
        return 0;
    }
    return int(month);
}

void RegisterVatMenuCommands(MenuCommands& commands, std::function<QMdiArea*()> area)
{
    commands.Add(QStringLiteral("MenuEtat"), vatmenuAid, [](int) { vatmenuVatAid(); });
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
