#include "fees/noteheader/feedecreechoice.h"

#include "core/records/tariff/tariffvintage.h"

namespace kvb {

FeeDecreeChoice ChooseFeeDecree(FeeNote& note, int chosen, const FeeDateContext& context, int storedOption)
{
    FeeDecreeChoice choice;
    choice.option = chosen;
    if (context.millesimeTaxe != -1 && context.visible
        && GetMillesimeSuivantDate(chosen, note.header.deedDate) != context.millesimeTaxe) {
        choice.option = storedOption;
        choice.message = context.msgDecret;
    }
    note.header.decreeOption = choice.option;
    note.SetMillesimeTarif();
    note.header.modif = true;
    return choice;
}

} // namespace kvb
