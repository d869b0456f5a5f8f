// The provision of a fee note ("Provision :"), the amount already received for the deed.
#pragma once

#include "fees/note/feenote.h"

namespace kvb {

// The general amount format's last 14 characters, as the provision and the amount before VAT show:
// their boxes are narrower than the widest amount.
QString ProvisionFormat();

// Reads the text typed as an amount, keeps it in the note, marks the note modified when it
// changed and recomputes the general totals; the text the box shows then.
QString SetProvision(FeeNote& note, const QString& typed);

} // namespace kvb
