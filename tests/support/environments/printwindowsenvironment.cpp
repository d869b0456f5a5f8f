// The print tests drive prints the way the program does: with its windows and the platform's
// printers installed for the whole run.
#include "print/ui/printwindows.h"
#include "tests/support/environments/installenvironment.h"

namespace {
const auto* const printWindows =
    ::testing::AddGlobalTestEnvironment(new kvbtest::InstallEnvironment<kvb::InstallPrintWindows>);
} // namespace
