// The closing entry of the property-management edition that exports its days to the management
// program: every general account brought to zero and each journal's balance, with its cheques,
// moved onto the funds-transfer account, against a transit account "CLOTURE D'EXERCICE".
#pragma once

namespace kvb {

class ScopedProgress;

// ApurementGerance: nothing outside that edition, without an export folder or on the
// demonstration database.
void ApurementGerance(ScopedProgress& progress);

} // namespace kvb
