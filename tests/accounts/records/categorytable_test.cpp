#include "accounts/records/categorytable.h"
#include "platform/vb/variant/conversions.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

using kvb::CategoryTable;

class Categories : public kvbtest::AccountsDbTest {
protected:
    QStringList names(CategoryTable table)
    {
        QStringList found;
        for (const kvb::CategoryRow& row : kvb::ReadCategories(table))
            found << row.name;
        return found;
    }
};

TEST(CategoryNames, ProtectedNamesAreWholeNamesOfTheirOwnTable)
{
    struct Case {
        CategoryTable table;
        const char* name;
        bool protectedName;
    };
    const Case cases[] = {
        {CategoryTable::Accounts, "Collectivité", true},
        {CategoryTable::Accounts, "Collectivités", true},
        {CategoryTable::Accounts, "Collectivité rurale", false},
        {CategoryTable::Accounts, "Fournisseur", false},
        {CategoryTable::ThirdParties, "Fournisseur", true},
        {CategoryTable::ThirdParties, "Agence immobilière", true},
        {CategoryTable::ThirdParties, "Agence", false},
        {CategoryTable::ThirdParties, "Salarié", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::CategoryProtected(c.table, QString::fromUtf8(c.name)), c.protectedName) << c.name;
}

TEST(CategoryNames, SlashesBecomeDashesAndTheNameIsCut)
{
    EXPECT_EQ(kvb::CategoryStoredName("A/B"), "A-B");
    EXPECT_EQ(kvb::CategoryStoredName(QString(60, u'x')).size(), 50);
    CategoryTable table = CategoryTable::Accounts;
    EXPECT_TRUE(kvb::CategoryTableNamed("CATTIERS", table));
    EXPECT_EQ(table, CategoryTable::ThirdParties);
    EXPECT_TRUE(kvb::CategoryTableNamed("CATCPT", table));
    EXPECT_EQ(table, CategoryTable::Accounts);
    EXPECT_FALSE(kvb::CategoryTableNamed("CPT; DROP TABLE CPT", table));
}

TEST_F(Categories, AddedRenamedAndDeletedOnceNoMemberIsLeft)
{
    const qint32 first = kvb::AddCategory(CategoryTable::ThirdParties, "Notaire/Confrère");
    const qint32 second = kvb::AddCategory(CategoryTable::ThirdParties, "Notaire-Confrère");
    EXPECT_GT(second, first);
    EXPECT_EQ(names(CategoryTable::ThirdParties), QStringList({"Notaire-Confrère", "Notaire-Confrère"})) << "names may repeat";
    kvb::RenameCategory(CategoryTable::ThirdParties, second, "Expert");
    EXPECT_EQ(names(CategoryTable::ThirdParties), QStringList({"Expert", "Notaire-Confrère"}));

    db.Execute("INSERT INTO TIERS (REF, NUMCAT) VALUES ('DUPONT', ?)", {first});
    EXPECT_TRUE(kvb::CategoryInUse(CategoryTable::ThirdParties, first));
    EXPECT_FALSE(kvb::CategoryInUse(CategoryTable::Accounts, first)) << "accounts are another table";
    db.Execute("UPDATE TIERS SET NUMCAT=0");
    EXPECT_FALSE(kvb::CategoryInUse(CategoryTable::ThirdParties, first));
    kvb::DeleteCategory(CategoryTable::ThirdParties, first);
    EXPECT_EQ(names(CategoryTable::ThirdParties), QStringList({"Expert"}));
}

TEST_F(Categories, AnAccountKeepsItsClientCategory)
{
    const qint32 category = kvb::AddCategory(CategoryTable::Accounts, "Collectivité rurale");
    const qint32 account = addAccount("4110", "1001", "COMMUNE");
    db.Execute("UPDATE CPT SET NUMCAT=? WHERE NUM=?", {category, account});
    EXPECT_TRUE(kvb::CategoryInUse(CategoryTable::Accounts, category));
}

} // namespace
