// One copy of the program per workstation: a second start ends at once, unless Shift is held
// down. The consultation post runs under its own name and is a program of its own here.
#pragma once

#include "platform/os/processlist.h"

#include <vector>

namespace kvb {

// Another process of the list, not ownId, was started under the program name exeName (any
// case, a final ".exe" ignored).
bool OtherInstanceRunning(const std::vector<platform::ProcessInfo>& processes, qint64 ownId, const QString& exeName);

// The start-up's test: another copy of this program runs and Shift is not held down.
bool RefuseSecondInstance();

} // namespace kvb
