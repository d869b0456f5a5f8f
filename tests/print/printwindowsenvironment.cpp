// The print tests drive prints the way the program does: with its windows and the platform's
// printers installed for the whole run, as the program installs them when it starts.
#include "print/ui/printwindows.h"

#include <gtest/gtest.h>

namespace {

class PrintWindowsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { kvb::InstallPrintWindows(); }
};

const ::testing::Environment* const printWindowsEnvironment =
    ::testing::AddGlobalTestEnvironment(new PrintWindowsEnvironment);

} // namespace
