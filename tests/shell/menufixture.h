// The main window with its menus over the open accounting-year database of MainDbTest, the
// administrator logged in, entry allowed and both optional modules on; everything program-wide
// that the menus read comes back afterwards.
#pragma once

#include "accounts/records/cptkinds.h"
#include "core/users/currentuser.h"
#include "core/settings/globalsettings.h"
#include "core/workstation/posts/workstation.h"
#include "core/records/year/yearflags.h"
#include "shell/ui/mdimain.h"
#include "shell/menus/menumodules.h"
#include "tests/core/maindbfixture.h"

#include <memory>

namespace kvbtest {

class MenuTest : public MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        kvb::SetEntryAllowed(true);
        kvb::Modules() = kvb::OptionalModules();
        kvb::CurrentUser() = kvb::CurrentUserRecord();
        kvb::SetAdministratorWithoutLogin();
        main = std::make_unique<kvb::MDIMain>();
    }

    void TearDown() override
    {
        main.reset();
        platform::db::Database indices = kvb::RentIndexDb();
        if (indices.IsOpen())
            indices.Close();
        kvb::SetRentIndexDb(platform::db::Database());
        kvb::Modules() = kvb::OptionalModules();
        kvb::UseRentFarmClasses(true, true);
        kvb::SetEntryAllowed(true);
        kvb::Workstation().RentProgFolder.clear();
        kvb::CurrentUser() = kvb::CurrentUserRecord();
        MainDbTest::TearDown();
    }

    // The menu routines in the order the opening of an accounting-year database runs them.
    void openYear()
    {
        kvb::Modules() = kvb::OptionalModules();
        main->MenuEnable1();
        kvb::LoadGlobalSettings();
        main->ApplySettingsToMenus();
        main->MenuEnable2();
        main->MasqueOptionsTALVO();
        main->ApplyRentFarmModules();
        main->SetOpeningMenuEntries();
    }

    // The rent-index database the rent and farm-lease menus need.
    void makeRentIndexDb()
    {
        QDir().mkpath(path(QStringLiteral("data/Gestion")));
        platform::db::Database indices = platform::db::Database::Create(path(QStringLiteral("data/Gestion/Indice.MDB")));
        indices.Execute("CREATE TABLE INDICE (NUM COUNTER, DATE DATETIME, INDICE DOUBLE)");
        indices.Close();
    }

    platform::ui::MenuArray& menu(const char* array) const { return *main->Menu(QString::fromLatin1(array)); }
    bool visible(const char* array, int index) const { return menu(array).Visible(index); }
    bool enabled(const char* array, int index) const { return menu(array).Enabled(index); }
    QString caption(const char* array, int index) const { return menu(array).Caption(index); }

    std::unique_ptr<kvb::MDIMain> main;
};

} // namespace kvbtest
