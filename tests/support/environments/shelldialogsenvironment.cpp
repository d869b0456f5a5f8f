// Test programs of the shell's windows run with the question dialog and the red warning installed.
#include "shell/ui/dialogs/dquestdiv.h"
#include "tests/support/environments/installenvironment.h"

namespace {
const auto* const shellDialogs =
    ::testing::AddGlobalTestEnvironment(new kvbtest::InstallEnvironment<kvb::InstallShellDialogs>);
} // namespace
