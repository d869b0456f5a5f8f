// The reversal of a posted entry typed into the entry window, and the automatic-entry menu's
#include "entry/grid/gridrows.h"
// "Contre-passer une écriture..." that asks its number.
#include "core/amounts/amounts.h"
#include "core/dialogs/questiondialog.h"
#include "core/settings/amountsettings.h"
#include "entry/reversal/entryreversal.h"
#include "entry/ui/entrymenucommands.h"
#include "entry/ui/fsaisie.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"

namespace kvb {

// On a refusal, mes holds the reason and false is returned, with numEcrFound already set. lNoEcr
// is changed as well: it ends on the number of the last entry taken from the chain.
bool FSaisie::Contrepasse(qint32& lNoEcr, QString& mes, qint32& numEcrFound, bool bAllowAll)
{
    ReversalEntry entry = ReadReversal(lNoEcr, bAllowAll);
    numEcrFound = entry.numEcrFound;
    if (!entry.refusal.isEmpty()) {
        mes = entry.refusal;
        return false;
    }
    // Lines already in the window must go first. If some remain after the command, nothing is
    // typed and the current entry is left as it is.
    if (model_.LastLine() > 0) {
        SSCommand1_Click(4);
        if (model_.LastLine() > 0)
            return true;
    }
    model_.bChargeContrepasse = true;
    bool typed = TypeReversal(model_, entry);
    // An entry on 58000000 that does not settle it is followed by the next one on 58000000.
    double transit = entry.transitSum;
    // The sum is rounded before the test so that a floating-point residue does not prolong the
    // chain. The search restarts just after the last entry taken: if 120 is followed by 123, the
    // next search starts at 124. It stops when no lines are found or the entry found does not
    // begin on the transit account.
    while (typed && GridRound(transit) != 0) {
        const ReversalEntry next = ReadReversal(lNoEcr + 1, true, true);
        if (next.lines.empty() || !next.firstOnTransit)
            break;
        lNoEcr = next.noEcr;
        transit = next.transitSum;
        typed = TypeReversal(model_, next);
    }
    model_.bChargeContrepasse = false;
    Sync();
    return true;
}

} // namespace kvb

namespace kvb::entry {

void ContrepasserEcriture(QMdiArea* area)
{
    const QString title = QStringLiteral("Contre-passer une écriture...");
    // A loaded entry window is used whatever its mode; an ordinary one is created when there is
    // none.
    FSaisie* window = OpenFSaisie();
    if (window == nullptr)
        window = ShowFSaisie(false, area);
    if (window == nullptr)
        return;
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(42, false);
    dialog.ShowModal();
    if (dialog.retVal != 1)
        return;
    qint32 noEcr = dialog.Text(QStringLiteral("Text1(69)")).trimmed().toInt();
    // The entry is read once here for its type alone, so a forbidden one is turned down before the
    // window's content is touched. Text that is not a number gives 0.
    if (ReadReversal(noEcr, true).firstTypeEcr.startsWith(QLatin1String("IFU_PREL"))) {
        platform::ui::MsgBox(QStringLiteral("Contrepassation interdite"), platform::ui::vbExclamation, title);
        return;
    }
    QString message;
    qint32 numEcrFound = 0;
    // Raised for this one call and lowered before its result is examined, so the permission does
    // not outlast a refusal.
    window->Model().bAllow58 = true;
    const bool typed = window->Contrepasse(noEcr, message, numEcrFound, false);
    window->Model().bAllow58 = false;
    if (!typed) {
        platform::ui::MsgBox(message, platform::ui::vbExclamation, title);
        return;
    }
    if (window->Model().LastLine() > 0 && window->Model().Line(0).colCpt.startsWith(QLatin1String("58"))) {
        platform::ui::MsgBox(QStringLiteral("L'écriture mouvemente le 58000000, sa contrepassation est comptabilisée "
                                            "sans transiter par le brouillard de saisie."),
                             platform::ui::vbInformation, title);
        // The flag stands for the user's confirmation during this posting and is lowered again for
        // the next ones.
        window->Flags().enregistrementConfirmed = true;
        window->Comptabiliser();
        window->Flags().enregistrementConfirmed = false;
    }
}

} // namespace kvb::entry
