// The warning given when a fee note makes its client's account debtor.
#pragma once

#include "fees/note/feenote.h"

namespace kvb {

// Reads the new balance the totals show; with alert, and unless the note's lines are being
// generated, warns once when it turns debtor while the account and the previous new balance were
// not (naming the linked consignation account that still holds money, when there is one). The
// new balance is then remembered as the previous one.
void VerifSolde(FeeNote& note, bool alert);

} // namespace kvb
