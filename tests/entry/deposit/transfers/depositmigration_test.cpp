// The move of the cases from the old to the new deposit account: the CDC references normalised,
// the client account paired or made, the check against the old DO journal, the two orders of each
// account with its history row, and parameter 372 once every account has moved.
#include "entry/deposit/transfers/depositmigration.h"
#include "core/edi/transfers/cdcvrtlabels.h"
#include "tests/entry/deposit/depositfixture.h"

#include <gtest/gtest.h>

namespace {

TEST(DepositMigrationRef, Normalised)
{
    struct Case {
        const char* ref;
        bool noCheck;
        const char* normal;
    };
    const Case cases[] = {
        {"2000000000001", false, "A2000000000001"}, // 13 digits
        {"12345", false, "! 12345"},
        {"a2000000000002", false, "A2000000000002"},
        {"F0000000000003", false, "F0000000000003"},
        {"0200000000001", false, "! 0200000000001"}, // a leading zero is not written back
        {"X2000000000002", false, "! X2000000000002"},
        {"2000000000001", true, "2000000000001"},
        {"12345", true, "12345"},
        {"", false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::NormaliseCdcRef(QString::fromLatin1(c.ref), c.noCheck), QString::fromLatin1(c.normal)) << c.ref;
}

// DUPONT's case of 800,00 still on the old deposit account, whose journal holds the same.
class DepositMigration : public kvbtest::DepositDbTest {
protected:
    void SetUp() override
    {
        kvbtest::DepositDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/05/2026"));
        for (const qint32 journal : {oldDo, newDo})
            db.Execute("UPDATE CPT SET BQ_CDBQ='40031', BQ_CDGUI='00001', BQ_CPT='00012345678', BQ_CLE='90' WHERE NUM=?", {journal});
        db.Execute("UPDATE CPT SET JFC_PAYS='2000000000001', AFF='AFF-12' WHERE NUM=?", {case4119});
        db.Execute("UPDATE CPT SET DEBIT=800 WHERE NUM=?", {oldDo});
    }
};

TEST_F(DepositMigration, ListedWithTheirClientAndMoved)
{
    const kvb::MigrationSearch search = kvb::SearchMigrationAccounts();
    ASSERT_EQ(search.outcome, kvb::MigrationOutcome::Listed) << search.message.toStdString();
    ASSERT_EQ(search.accounts.size(), 1);
    const kvb::MigrationAccount& account = search.accounts.first();
    EXPECT_EQ(account.ref, "A2000000000001");
    EXPECT_EQ(account.numCli, client);
    EXPECT_EQ(account.caseText, "4110-000123 / AFF-12");
    EXPECT_DOUBLE_EQ(account.amount, 800);

    EXPECT_TRUE(kvb::ExecuteMigration(search.accounts, {case4119}));
    EXPECT_EQ(text("SELECT COUNT(*) FROM VIREMENTS WHERE NUM4119=?", {case4119}), "2");
    EXPECT_EQ(text("SELECT LIB FROM VIREMENTS WHERE TYPEKVB=1"), kvb::InitCdcVrtLabels().oldToDcn + " - 4119-000777 DUPONT");
    EXPECT_EQ(text("SELECT IDAFF FROM VIREMENTS WHERE TYPEKVB=1"), "A2000000000001");
    EXPECT_EQ(text("SELECT NUMJL FROM VIREMENTS WHERE TYPEKVB=1"), "11");
    EXPECT_EQ(text("SELECT MT FROM VIREMENTS WHERE TYPEKVB=1"), "800");
    EXPECT_TRUE(text("SELECT LIB FROM VIREMENTS WHERE TYPEKVB=2").startsWith(kvb::InitCdcVrtLabels().dcnToNew));
    EXPECT_EQ(text("SELECT IDAFF FROM VIREMENTS WHERE TYPEKVB=2"), "");
    EXPECT_EQ(text("SELECT NUMJL FROM VIREMENTS WHERE TYPEKVB=2"), "10");
    EXPECT_EQ(text("SELECT COUNT(*) FROM ECR WHERE AVANCE=2 AND MT<0"), "2");
    EXPECT_EQ(text("SELECT ACTION FROM VORELIHISTO WHERE NUMCPT=?", {case4119}), "101");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::Tous4119Migres), "1");
    EXPECT_EQ(kvb::SearchMigrationAccounts().outcome, kvb::MigrationOutcome::None) << "a requested account leaves the list";
}

TEST_F(DepositMigration, MigrationDoneOnlyWhenEveryAccountMoved)
{
    const qint32 other = addAccount("4119", "000778", "MARTIN");
    db.Execute("UPDATE CPT SET CREDIT=200, JFC_PAYS='A2000000000005' WHERE NUM=?", {other});
    db.Execute("UPDATE CPT SET DEBIT=1000 WHERE NUM=?", {oldDo});
    const kvb::MigrationSearch search = kvb::SearchMigrationAccounts();
    ASSERT_EQ(search.outcome, kvb::MigrationOutcome::Listed) << search.message.toStdString();
    ASSERT_EQ(search.accounts.size(), 2);
    EXPECT_EQ(search.accounts.at(1).lib4119, "MARTIN");
    EXPECT_NE(search.accounts.at(1).numCli, 0) << "a 4110 account made for MARTIN";
    EXPECT_EQ(text("SELECT CLASSE FROM CPT WHERE NUM=?", {search.accounts.at(1).numCli}), "4110");
    EXPECT_FALSE(kvb::ExecuteMigration(search.accounts, {case4119}));
    EXPECT_NE(kvb::ReadPref(kvb::Pref::Tous4119Migres), "1");
}

TEST_F(DepositMigration, TotalDifferentFromTheOldDepositJournal)
{
    db.Execute("UPDATE CPT SET DEBIT=800.01 WHERE NUM=?", {oldDo});
    const kvb::MigrationSearch search = kvb::SearchMigrationAccounts();
    EXPECT_EQ(search.outcome, kvb::MigrationOutcome::BalanceMismatch);
    EXPECT_EQ(search.message, "Le total des comptes 4119 à migrer vers le nouveau DO (soit 800,00) ne correspond pas au solde du "
                              "journal 11 CDC ANCIEN DO (soit 800,01).\n\nLa migration ne peut se poursuivre tant qu'une "
                              "différence existe entre ces comptes !");
}

TEST_F(DepositMigration, AccountsOnTheNewDepositOrRequestedAreNotListed)
{
    for (const char* ref : {"A1000000000001", "F0000000000001"}) {
        db.Execute("UPDATE CPT SET JFC_PAYS=? WHERE NUM=?", {QString::fromLatin1(ref), case4119});
        EXPECT_EQ(kvb::SearchMigrationAccounts().outcome, kvb::MigrationOutcome::None) << ref;
    }
    db.Execute("UPDATE CPT SET JFC_PAYS='A2000000000001' WHERE NUM=?", {case4119});
    db.Execute("INSERT INTO VIREMENTS (NUM4119, TYPEKVB, ETAT) VALUES (?, 2, 0)", {case4119});
    EXPECT_EQ(kvb::SearchMigrationAccounts().outcome, kvb::MigrationOutcome::None);
}

} // namespace
