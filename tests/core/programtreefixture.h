// A temporary program tree with the program's identity set (its executable name and KVB.INI in
// the Windows folder), the settings and office values reset, and all of it put back afterwards.
// The fixtures that install a database build on it.
#pragma once

#include "core/users/currentuser.h"
#include "core/settings/globalsettings.h"
#include "core/settings/programidentity.h"
#include "core/settings/programini.h"
#include "tests/core/officesettingsguard.h"
#include "tests/support/temptree.h"

#include <memory>

namespace kvbtest {

class ProgramTreeTest : public TempTreeTest {
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        kvb::SetProgramExeName(QStringLiteral("Kvb"));
        kvb::SetProgramIniPath(path(QStringLiteral("windows/KVB.INI")));
        kvb::ResetGlobalSettings();
        office_ = std::make_unique<OfficeSettingsGuard>();
    }

    void TearDown() override
    {
        office_.reset();
        kvb::ResetGlobalSettings();
        kvb::SetCurrentUserRef(QString());
        kvb::SetProgramIniPath(QString());
        kvb::SetProgramExeName(QString());
        TempTreeTest::TearDown();
    }

private:
    std::unique_ptr<OfficeSettingsGuard> office_;
};

} // namespace kvbtest
