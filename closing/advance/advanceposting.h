// The posting of the entries typed in advance when the accounting date reaches their day, asked by
// the change of accounting date (with a confirmation) and by the annual closing (silently).
#pragma once

#include <QString>
#include <functional>

namespace kvb {

// The program's update check in its first mode; True when an update must be installed first.
// The program installs it at start-up; without it no update is ever found.
void InstallAdvanceUpdateCheck(std::function<bool()> check);

// Set when a posting stopped because a program update must be installed first; the date change
// reads and clears it.
bool& UpdatePendingFlag();

// PostEcrAvance: posts the advance entries dated up to dateText ("DD/MM/YYYY") at that date.
// silent skips the confirmation. True when posted or nothing was due; False when the user
// refused, the posting lock could not be taken or an update must be installed first. Parameters
// 228 and 229 (the advance invoice and credit-note counters) restart from "0" unless an update
// stopped it. The writing runs in one transaction under the posting lock: a failure rolls it
// back, leaving the advance entries as they were, and is thrown on.
bool PostEcrAvance(const QString& dateText, bool silent);

} // namespace kvb
