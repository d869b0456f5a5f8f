/*
 * Carries a cheque deposit from the menu command to the closed deposit window. RunChequeDeposit
 * checks the setting and takes the lock record, then depositmenuRun goes through the steps in
 * order: entry window emptied, journal and currency asked, journal checked, deposit window shown.
 * A step that fails ends the run, and the lock record is given back however the run ends, by an
 * exception too.
 */
#include "payments/ui/cheques/depositmenu.h"

#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/workstation/posts/lockfile.h"
#include "core/workstation/posts/workstation.h"
#include "entry/ui/grid/entrymenucommands.h"
#include "entry/ui/grid/fsaisie.h"
#include "payments/deposit/depositjournal.h"
#include "payments/ui/cheques/ddepot.h"
#include "payments/ui/cheques/ddepotjl.h"
#include "platform/uiservices/dialogservice.h"

#include <QLineEdit>
#include <QRadioButton>

namespace kvb {

namespace {

// The lines typed in the entry window are posted first; the deposit goes on only with it empty.
bool depositmenuEntryEmpty()
{
    // A count of 0 or 1 passes as empty, and so does a null window. The count is read again after
    // Comptabiliser: if 3 lines are still there, the deposit does not start.
    FSaisie* entry = entry::OpenFSaisie();
    if (entry == nullptr || entry->Model().LineCount() <= 1)
        return true;
    entry->Comptabiliser();
    return entry->Model().LineCount() <= 1;
}

void depositmenuRun(const std::function<FSaisie*()>& openEntry)
{
    if (!depositmenuEntryEmpty())
        return;
    DDepotJL journalDialog;
    journalDialog.Show(platform::ui::ShowMode::Modal);
    const bool chosen = journalDialog.res == QLatin1String("1");
    // The answers are read while the dialog is only hidden. The test on chosen waits until after
    // Unload, so a cancelled dialog is unloaded as well.
    const QString code = journalDialog.Text1->text();
    const int flag = journalDialog.Option1[0].isChecked() ? 0 : 1;
    journalDialog.Unload();
    if (!chosen)
        return;
    // Nothing is shown that could not end in a posted remittance.
    const QString refusal = DepositRefusal(ReadDepositJournal(code));
    if (!refusal.isEmpty()) {
        platform::ui::MsgBox(refusal, platform::ui::vbExclamation, QStringLiteral("Attention !"));
        return;
    }
    DDepot deposit(openEntry);
    deposit.Command2->setVisible(true);
    // init both fills the list and tells whether there is anything to show. With flag 1 and no
    // cheque, the message names OtherCurrency.
    if (deposit.init(code, flag))
        deposit.Show(platform::ui::ShowMode::Modal);
    else
        platform::ui::MsgBox(QStringLiteral("Il n'y a plus de chèques ") + QStringLiteral("en ")
                                 + (flag == 0 ? Settings().BookCurrency : Settings().OtherCurrency)
                                 + QStringLiteral(" à déposer sur ce journal."),
                             platform::ui::vbExclamation, QStringLiteral("Attention !"));
    // Reached with or without the window having been shown.
    deposit.Unload();
}

} // namespace

void RunChequeDeposit(const std::function<FSaisie*()>& openEntry)
{
    if (ReadPref(Pref::UtiliseDepotCheque) != QLatin1String("1")) {
        platform::ui::MsgBox(QStringLiteral("Cette fonction n'est pas active. Pour l'activer, vous devez cocher la case "
                                            "'Utilisation du bordereau de dépôt' dans le volet 'Saisie' des 'Paramètres "
                                            "généraux'."),
                             platform::ui::vbInformation, QStringLiteral("Attention"));
        return;
    }
    // Posts whose layouts lead to different records, 12 and 22, do not lock each other out.
    const int record = Workstation().ChequeReceiptLayout == 1 ? 12 : 22;
    if (!LockRec(record)) {
        platform::ui::MsgBox(QStringLiteral("Ce module est utilisé par un autre poste."), platform::ui::vbCritical,
                             QStringLiteral("Accès interdit"));
        return;
    }
    try {
        depositmenuRun(openEntry);
    } catch (...) {
        // Without this release an exception would skip the UnlockRec below and leave the record
        // held.
        UnlockRec(record);
        throw;
    }
    UnlockRec(record);
}

} // namespace kvb
