// The farm lease window's list-view print: the question dialog's sheets and lists, with its check
// box "Baux soumis à TVA seulement".
#include "core/dialogs/questiondialog.h"
#include "farm/prints/farmleasesheet.h"
#include "farm/ui/fbailferm.h"
#include "rents/prints/leaselists.h"

namespace kvb::farm {

void FBailFerm::PrintList()
{
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(21, false);
    // The options in the order shown, with the list each prints (0: the sheets).
    static const struct {
        const char* option;
        const char* caption;
        int list;
    } choices[] = {{"Option1(15)", "Fiches de bail", 0},
                   {"Option1(16)", "Liste des baux par propriétaire - Tous", 2},
                   {"Option1(17)", "Liste des baux par propriétaire - Avec encaissement", 3},
                   {"Option1(27)", "Liste des baux par propriétaire - Sans encaissement", 4},
                   {"Option1(28)", "Liste des baux par locataire", 1}};
    for (const auto& choice : choices) {
        dialog.SetText(QString::fromLatin1(choice.option), QString::fromUtf8(choice.caption));
        dialog.SetVisible(QString::fromLatin1(choice.option), true);
    }
    dialog.SetText(QStringLiteral("Check7"), QStringLiteral("Baux soumis à TVA seulement"));
    dialog.SetVisible(QStringLiteral("Check7"), true);
    dialog.ShowModal();
    int list = -1;
    if (dialog.retVal == 1) {
        for (const auto& choice : choices)
            if (dialog.Value(QString::fromLatin1(choice.option)))
                list = choice.list;
    }
    const bool taxedOnly = dialog.Value(QStringLiteral("Check7"));
    UnloadDQuestDiv();
    if (list == 0)
        PrintFarmLeaseSheets(0, taxedOnly);
    else if (list > 0)
        PrintListeBaux(2, list, taxedOnly);
}

} // namespace kvb::farm
