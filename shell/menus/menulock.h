// The menu functions that one workstation at a time may run: the function holds a record of the
// shared lock file while it runs, and another workstation holding it is told so.
#pragma once

#include <functional>

namespace kvb {

// Takes the record, runs the function and frees the record on every path out of it. When another
// workstation holds the record: "Ce module est utilisé par un autre poste." (title "Accès
// interdit") and False, the function not run.
bool RunWithLockRecord(int record, const std::function<void()>& function);

// Requests that callers leave for a menu function, which it reads and clears.
struct MenuRequests {
    int parametersPage = 0;           // 1 users page, 7 CDCNet-EDI page of the general parameters
    bool receiptsOnly = false;        // the cheque printing prints receipts only
    bool printerReminderGiven = false; // one-shot: the cheque printing gives no printer reminder
};
MenuRequests& PendingMenuRequests();

} // namespace kvb
