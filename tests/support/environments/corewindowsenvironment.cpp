// Test programs of windows run the core services with their on-screen windows installed, as the
// program does at start-up.
#include "core/ui/corewindows.h"

#include <gtest/gtest.h>

namespace {

class CoreWindowsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { kvb::InstallCoreWindows(); }
};

const auto* const coreWindows = ::testing::AddGlobalTestEnvironment(new CoreWindowsEnvironment);

} // namespace
