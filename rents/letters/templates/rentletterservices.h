// The rent letters offered to the reminder windows (InstallReminderLetterServices): the reminders
// of arrears and of proofs of a lease, the farm-lease tenant's reminder, and the reason the last letter could not be made.
#pragma once

namespace kvb {

void InstallRentLetterServices();

} // namespace kvb
