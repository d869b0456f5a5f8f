/*
 * Joins the invoicing run to its windows by handing it callbacks, so that the run itself opens no
 * dialog directly here. The options are read first, and an empty period ends the launch before any
 * callback is built. The two checks answer true to let the invoicing go on and false to hold it
 * back.
 */
#include "farm/ui/invoicing/farminvoicinglaunch.h"

#include "farm/invoicing/farminvoicingrun.h"
#include "farm/ui/invoicing/dajust.h"
#include "farm/ui/invoicing/dfactferm.h"
#include "farm/ui/invoicing/dindexferm.h"
#include "farm/ui/invoicing/fdivliste2.h"
#include "platform/uiservices/dialogservice.h"
#include "print/letters/rtf/rtfoutput.h"

namespace kvb::farm {

namespace {

using namespace platform::ui;

FarmInvoicingOptions farmlaunchDialog()
{
    FarmInvoicingOptions options;
    DFactFerm dialog;
    dialog.Load();
    dialog.Show(ShowMode::Modal);
    // Closed by its window button: given up, as "Annuler".
    if (!dialog.IsLoaded())
        return options;
    options.period = dialog.Text1->text();
    options.department = dialog.Text2->text();
    options.convert = dialog.Check1->isChecked();
    options.layout = dialog.Option1[0].isChecked() ? 1 : 2;
    options.byOwner = !dialog.Option2[0].isChecked();
    options.group = dialog.Check2->isChecked();
    dialog.Unload();
    return options;
}

// True when no lease is due, or when the dialog came back with retVal 1. With 3 leases due and the
// dialog left without memorising, the answer is false.
bool farmlaunchIndexation(const std::function<platform::db::Database()>& indexStore, const QString& period, int kind,
                          const QString& department)
{
    DIndexFerm dialog(indexStore);
    dialog.Load();
    const int count = dialog.init(period, kind, department);
    bool go = true;
    if (count >= 1) {
        MsgBox(QStringLiteral("Il y a %1 ").arg(count)
                   + (kind == 2 ? QStringLiteral("loyer(s) d'habitation") : QStringLiteral("fermage(s)"))
                   + QStringLiteral(" à indexer avant de générer la facturation !"),
               vbInformation, QStringLiteral("Indexation"));
        dialog.Show(ShowMode::Modal);
        go = dialog.retVal == 1;
    }
    if (dialog.IsLoaded())
        dialog.Unload();
    return go;
}

// Answering No keeps the result true. Answering Yes makes it false whatever is done in the dialog,
// so the invoicing has to be launched again after the records were looked at.
bool farmlaunchAdjustments(const QString& date)
{
    DAjust dialog;
    dialog.Load();
    const int count = dialog.init(date);
    bool go = true;
    if (count >= 1) {
        const QString text = count == 1 ? QStringLiteral("1 fiche contient un ajustement fermage et/ou impôt.")
                                        : QStringLiteral("%1 fiches contiennent un ajustement fermage et/ou impôt.").arg(count);
        if (MsgBox(text + QStringLiteral("\rVoulez-vous contrôler ces fiches avant de lancer la facturation ?"), vbYesNo,
                   QStringLiteral("Ajustements"))
            == vbYes) {
            go = false;
            do {
                // Cleared before each showing, so the dialog returns only if something set the
                // flag again during that showing.
                dialog.bShowAfterHide = false;
                dialog.Show(ShowMode::Modal);
            } while (dialog.bShowAfterHide && dialog.IsLoaded());
        }
    }
    if (dialog.IsLoaded())
        dialog.Unload();
    return go;
}

} // namespace

void LaunchFarmInvoicing(const std::function<platform::db::Database()>& indexStore)
{
    const FarmInvoicingOptions options = farmlaunchDialog();
    if (options.period.isEmpty())
        return;
    FarmInvoicingHooks hooks;
    // The store function is captured by copy, so the hook does not depend on the lifetime of the
    // reference parameter.
    hooks.indexation = [indexStore](const QString& period, int kind, const QString& department) {
        return farmlaunchIndexation(indexStore, period, kind, department);
    };
    hooks.adjustments = farmlaunchAdjustments;
    hooks.showDocument = ShowRtfDocument;
    hooks.showUncomputed = [](const QString& list) { ShowUncomputedLeases(0, list, QString()); };
    RunFarmInvoicing(options, hooks);
}

} // namespace kvb::farm
