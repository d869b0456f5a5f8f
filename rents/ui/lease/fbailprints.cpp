// The lease window's "Imprimer": in the list view the question dialog's five prints, with its
// check box "Baux soumis à TVA seulement"; in the record view the collections table on its page,
// the sheet of the lease shown on the others.
#include "rents/lease/leasefieldcheck.h"
#include "rents/prints/collectiontable.h"
#include "rents/prints/leaselists.h"
#include "rents/prints/leasesheet.h"
#include "rents/ui/lease/fbail.h"
#include "rents/ui/lease/leaseprintchoice.h"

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
    // The options in the order shown, with the list each prints (0: the sheets).
    static const LeasePrintOption choices[] = {{"Option1(15)", "Fiches de bail", 0},
                                               {"Option1(16)", "Liste des baux par propriétaire", 2},
                                               {"Option1(17)", "Liste des baux par locataire", 1},
                                               {"Option1(27)", "Liste des échéances", 3},
                                               {"Option1(28)", "Liste des dépôts de garantie à rembourser", 4}};
    const auto [list, taxedOnly] = AskLeasePrint(choices);
    if (list == 0)
        PrintFichesBail(0, taxedOnly);
    else if (list > 0)
        PrintListeBaux(1, list, taxedOnly);
}

} // namespace kvb
