// The double presentation of the bank reconciliations in the franc-to-euro switch-over: for every
// journal of the journal choice that has lines to point, its reconciliation statement as it
// stands, in francs and then in euros, into the switch-over's open print job.
#pragma once

namespace kvb {

// euroRate: francs to the euro.
void PrintSwitchOverReconciliations(double euroRate);

} // namespace kvb
