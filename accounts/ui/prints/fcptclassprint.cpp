// The list view's print: the chart of accounts, the balance or the general ledger of the window's
// class, chosen in the question dialog.
#include "accounts/records/classtable.h"
#include "accounts/ui/prints/classprints.h"
#include "accounts/ui/account/fcpt.h"
#include "core/dialogs/questiondialog.h"

namespace kvb {

void FCpt::PrintClasseCpt()
{
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(21, false);
    dialog.ShowModal();
    const bool confirmed = dialog.retVal == 1;
    const bool chart = dialog.Value(QStringLiteral("Option1(15)"));
    const bool balance = dialog.Value(QStringLiteral("Option1(16)"));
    UnloadDQuestDiv();
    if (!confirmed || !ClassPrintsInstalled())
        return;
    int classIndex = 1;
    if (!Classe.trimmed().isEmpty()) {
        const int entry = FindClassEntry(Classe.trimmed().left(4));
        if (entry == 0)
            return;
        classIndex = entry + 1;
    }
    if (chart)
        ClassPrints().PrintBalance(1, classIndex);
    else if (balance)
        ClassPrints().PrintBalance(2, classIndex);
    else
        ClassPrints().PrintGrandLivre(classIndex);
}

} // namespace kvb
