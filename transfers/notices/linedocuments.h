// The documents of a transfer offered by the popup of posted entry lines: the notice of an
// executed transfer (its line numbered "E" or "M" and a number) and the preparatory document of a held one
// (the bare letter).
#pragma once

namespace kvb {

// Installs both producers of the entry-line popup.
void InstallTransferDocumentProducers();

} // namespace kvb
