// The rent, farm-lease and fixed-asset data in euros: farm-lease invoice lines settled per lease
// and code, communes and commodities, two rent parameters, leases with their call lines and first
// lot, charge tables, deferred invoices, delayed receipts and fixed assets; receipts only flagged
// as francs. Runs inside the switch-over's transaction.
#pragma once

namespace kvb {

class ScopedProgress;

void ConvertRentDataToEuro(ScopedProgress& progress);

} // namespace kvb
