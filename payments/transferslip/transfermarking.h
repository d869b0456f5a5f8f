// The end of a confirmed transfer slip: its entries marked as sent and their transfer rows
// deleted, in one transaction, so that they never come back on a slip. Only the entries of the
// run's own selection are touched: a transfer posted on the journal meanwhile stays pending.
#pragma once

#include "payments/transferslip/pendingtransfers.h"

#include <vector>

namespace kvb {

// advance 0: posted entries, 1: advance entries. Every entry of the selection, printed or not,
// gets the sent label on its lines of that state: "V" + its number on 7 digits, or, for advance
// entries each sent as a remittance of its own, "V9" + the advance remittance counter (parameter
// 163, raised for each advance entry) on 6 digits. With oneRemittance the reference is stored
// into parameter 151. Any failure rolls the whole marking back and goes to the caller.
void MarkTransfersSent(int advance, const std::vector<PendingTransfer>& transfers, bool oneRemittance, qint32 reference);

} // namespace kvb
