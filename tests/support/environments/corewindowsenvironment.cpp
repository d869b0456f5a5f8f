// Test programs of windows run the core services with their on-screen windows installed.
#include "core/ui/corewindows.h"
#include "tests/support/environments/installenvironment.h"

namespace {
const auto* const coreWindows =
    ::testing::AddGlobalTestEnvironment(new kvbtest::InstallEnvironment<kvb::InstallCoreWindows>);
} // namespace
