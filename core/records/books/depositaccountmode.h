// The period of the new deposit account at the CDC, read afresh from the open database.
#pragma once

namespace kvb {

// CDCNet-EDI version (parameter 334) 9 or more, deposit period (parameter 364) above 0, and not a
// chamber or regional council (parameter 365 is 1).
bool NewDepositAccountMode();

} // namespace kvb
