// The panel that tells the user a line's emolument falls under one of the office's reduction
// rules, so that a reduction note is to be generated.
#pragma once

#include "fees/note/feenote.h"

namespace kvb {

// Weighs the proportional lines (7062 with an article) against the rule of their article at the
// deed date; shows the panel and sets remObli when some reduction is due. Runs only while the
// lines are loaded; otherwise the panel keeps its state.
void MaintainRemEmol(FeeNote& note);

} // namespace kvb
