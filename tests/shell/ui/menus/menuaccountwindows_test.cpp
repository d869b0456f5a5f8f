#include "accounts/ui/account/accountwindows.h"
#include "core/users/currentuser.h"
#include "shell/ui/mdimain.h"
#include "tests/schema/schemadbfixture.h"

#include <memory>

namespace {

// The main window over a database with the whole schema, since the account windows read CPT.
class MenuAccountWindowsTest : public kvbtest::SchemaDbTest {
protected:
    void SetUp() override
    {
        SchemaDbTest::SetUp();
        kvb::SetAdministratorWithoutLogin();
        main = std::make_unique<kvb::MDIMain>();
    }

    void TearDown() override
    {
        kvb::UnloadAllFCpt();
        main.reset();
        kvb::CurrentUser() = kvb::CurrentUserRecord();
        SchemaDbTest::TearDown();
    }

    void addClass(const QString& ncpt, const QString& lib)
    {
        db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES ('', ?, ?, 1, 0, 0)", {ncpt, lib});
    }

    std::unique_ptr<kvb::MDIMain> main;
};

TEST_F(MenuAccountWindowsTest, TheNewAccountMenuOffersEveryClass)
{
    addClass("41100000", "CLIENTS");
    addClass("41120000", "PROPRIETAIRES");
    addClass("46100000", "CONFIDENTIELS");
    main->AllFCptLoad();
    platform::ui::MenuArray& nouv = *main->Menu("MakroNouv");
    EXPECT_EQ(nouv.Caption(3), "4110 - Clients...");
    ASSERT_TRUE(nouv.Exists(5));
    EXPECT_EQ(nouv.Caption(4), "4112 - Proprietaires...");
    EXPECT_EQ(nouv.Caption(5), "4610 - Confidentiels...");
    EXPECT_FALSE(nouv.Enabled(5)) << "no command creates an account of a class yet";

    db.Execute("DELETE FROM CPT WHERE NCPT = '46100000'");
    main->AllFCptLoad();
    EXPECT_FALSE(nouv.Exists(5)) << "the items of the classes gone are unloaded";
}

} // namespace
