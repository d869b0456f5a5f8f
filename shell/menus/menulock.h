// The menu functions that one workstation at a time may run: the function holds a record of the
// shared lock file while it runs, and another workstation holding it is told so.
#pragma once

#include "core/commands/menurequests.h"

#include <functional>

namespace kvb {

// Takes the record, runs the function and frees the record on every path out of it. When another
// workstation holds the record: "Ce module est utilisé par un autre poste." (title "Accès
// interdit") and False, the function not run.
bool RunWithLockRecord(int record, const std::function<void()>& function);

} // namespace kvb
