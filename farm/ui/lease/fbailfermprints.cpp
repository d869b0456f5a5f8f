// The farm lease window's list-view print: the question dialog's sheets and lists, with its check
// box "Baux soumis à TVA seulement".
#include "farm/prints/farmleasesheet.h"
#include "farm/ui/lease/fbailferm.h"
#include "rents/prints/leaselists.h"
#include "rents/ui/lease/leaseprintchoice.h"

namespace kvb::farm {

void FBailFerm::PrintList()
{
    // The options in the order shown, with the list each prints (0: the sheets).
    static const LeasePrintOption choices[] = {{"Option1(15)", "Fiches de bail", 0},
                                               {"Option1(16)", "Liste des baux par propriétaire - Tous", 2},
                                               {"Option1(17)", "Liste des baux par propriétaire - Avec encaissement", 3},
                                               {"Option1(27)", "Liste des baux par propriétaire - Sans encaissement", 4},
                                               {"Option1(28)", "Liste des baux par locataire", 1}};
    const auto [list, taxedOnly] = AskLeasePrint(choices);
    if (list == 0)
        PrintFarmLeaseSheets(0, taxedOnly);
    else if (list > 0)
        PrintListeBaux(2, list, taxedOnly);
}

} // namespace kvb::farm
