// A choice in the decree option of a fee note's header. A stored note shown in the window keeps
// the tariff it was computed on: a choice that would change it goes back to the note's own option.
#pragma once

#include "fees/note/feenote.h"
#include "fees/noteheader/feenotedate.h"

#include <QString>

namespace kvb {

struct FeeDecreeChoice {
    int option = 0;  // the item data the option shows afterwards
    QString message; // for the "Saisie incorrecte" box; empty when the choice stands
};

// Applies the option to the note (its tariff, and the note modified); the window then refills the
// template list. storedOption: the stored note's own option (iDecretTaxe).
FeeDecreeChoice ChooseFeeDecree(FeeNote& note, int chosen, const FeeDateContext& context, int storedOption);

} // namespace kvb
