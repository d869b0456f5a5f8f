// The lease window's "Imprimer": in the list view the question dialog's five prints, with its
// check box "Baux soumis à TVA seulement"; in the record view the collections table on its page,
// the sheet of the lease shown on the others.
#include "core/dialogs/questiondialog.h"
#include "rents/lease/leasefieldcheck.h"
#include "rents/prints/collectiontable.h"
#include "rents/prints/leaselists.h"
#include "rents/prints/leasesheet.h"
#include "rents/ui/fbail.h"

namespace kvb {

void FBail::prints()
{
    if (!PictFiche->isHidden()) {
        if (currentPage_ == leasepage::Collections)
            PrintEncaissementsBail(collectionGrid(), CurrentNum());
        else
            PrintFichesBail(CurrentNum(), false);
        return;
    }
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(21, false);
    // The options in the order shown, with the list each prints (0: the sheets).
    static const struct {
        const char* option;
        const char* caption;
        int list;
    } choices[] = {{"Option1(15)", "Fiches de bail", 0},
                   {"Option1(16)", "Liste des baux par propriétaire", 2},
                   {"Option1(17)", "Liste des baux par locataire", 1},
                   {"Option1(27)", "Liste des échéances", 3},
                   {"Option1(28)", "Liste des dépôts de garantie à rembourser", 4}};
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
        PrintFichesBail(0, taxedOnly);
    else if (list > 0)
        PrintListeBaux(1, list, taxedOnly);
}

} // namespace kvb
