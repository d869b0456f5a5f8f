// The capping ("écrêtement") of the proportional emoluments of a property sale
// under the 2016 and 2020 tariffs: with the formality emoluments, at most 10 %
// of their base and at least 90. The adjustment is explained in a panel under
// the grid and carried by two capping lines, one for the proportional part and
// one for the formality part.
#pragma once

#include "fees/note/feenote.h"

namespace kvb {

// Computes the capping, fills the panel (note.capping), sets the stage and the
// figures, then keeps the capping lines, the dependent lines and the totals in
// step. Nothing under the 1978 decree. A note opened with its capping posted
// shows the saved explanation and its emolument lines frozen.
void MaintainPictECRET(FeeNote& note);

// The capping's figures without the panel, the formality capping line counted
// among the formality emoluments. True when a cappable proportional line was
// found; the emoluments, the adjustment and the stage are set only when the
// proportional emoluments are above 0. Tests alone: road missing: the capping's figures without its panel.
bool CalculEcretement(FeeNote& note);

// Inserts, updates and removes the two capping lines from the adjustment's
// split. A note whose capping does not apply gets no new capping line. Nothing
// once the capping is posted.
void CalculEcretement2(FeeNote& note, bool applicable = true);

// Posts the capping the capping lines carry: both stages become 3, the
// explanation is put in the past tense and the emolument lines freeze.
void ComptabiliseEcretement(FeeNote& note);

} // namespace kvb
