// After a posting, the entry window offers to print the receipts and letter-cheques it left
// waiting. Their printing belongs to the payments folder, above this one: it installs the
// offer at start-up; until then a posting offers nothing.
#pragma once

#include <functional>

namespace kvb {

// An empty function uninstalls.
void InstallPrintOfferAfterPosting(std::function<void()> offer);

// Runs the installed offer, if any.
void OfferToPrintAfterPosting();

} // namespace kvb
