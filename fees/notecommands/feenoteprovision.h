// The provision of a fee note ("Provision :"), the amount already received for the deed.
#pragma once

#include "fees/note/feenote.h"

namespace kvb {

// Reads the text typed as an amount, keeps it in the note, marks the note modified when it
// changed and recomputes the general totals; the text the box shows then.
QString SetProvision(FeeNote& note, const QString& typed);

} // namespace kvb
