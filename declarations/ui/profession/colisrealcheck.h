// CheckColisRealToSend: when work on the entries starts, the monthly REAL sending due is offered in
// the parcels window, in the mode the case calls for, and waited for until the window is closed.
#pragma once

namespace kvb {

// entry: called as the entry opens (only faulty months are reported then); noFaultReport: the
// faulty months are not reported. Returns at once when the office owes nothing here.
void CheckColisRealToSend(bool entry, bool noFaultReport);

} // namespace kvb
