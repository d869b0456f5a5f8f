// The entry subsystem's test of a label for an analytic label code ("HY/…"), which the saving of
// an entry line needs to keep the analytic extraction up to date. The entry subsystem sits above
// core, so it installs its HasPrefixeLibAuto here at start-up; until then no label has a code.
#pragma once

#include <QString>
#include <functional>

namespace kvb {

// The test receives the label and may leave it normalised. An empty function uninstalls.
void InstallHasPrefixeLibAuto(std::function<bool(QString&)> test);

// The installed test; False while none is installed.
bool HasPrefixeLibAuto(QString& label);

} // namespace kvb
