// The rebuild of the reconciliation work table for every bank journal, as the repairs reach it:
// the rebuild belongs to the bank reconciliation above, so the program installs it at start-up
// (and tests install their own).
#pragma once

#include <functional>

namespace kvb {

void InstallRbqRebuild(std::function<void()> routine);

// Runs the installed rebuild; false, with nothing done, when none is installed.
bool RunRbqRebuild();

} // namespace kvb
