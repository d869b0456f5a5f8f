// Requests that a caller leaves for a menu function just before running it through the menu
// command, and clears just after: the function reads them as it runs.
#pragma once

namespace kvb {

struct MenuRequests {
    int parametersPage = 0;            // 1 users page, 7 CDCNet-EDI page of the general parameters
    bool receiptsOnly = false;         // the cheque printing prints receipts only
    bool printerReminderGiven = false; // one-shot: the cheque printing gives no printer reminder
};
MenuRequests& PendingMenuRequests();

} // namespace kvb
