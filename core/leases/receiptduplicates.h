// The rent receipts QUITTANCES hold at most one row per call line: the duplicate sweep that
// brings them back to that after a posting (and once at the upgrade of older databases).
#pragma once

namespace kvb {

// Of the receipt rows that share one NUMAPPELS, the first read is kept and the others deleted.
void DelDoublonsQuittances();

} // namespace kvb
