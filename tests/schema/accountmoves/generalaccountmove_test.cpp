/*
 * Checks how a general account is found or made by number, and how balances pass from one general
 * account to another. Each test fills CPT through the ledger fixture, calls the function and reads
 * the accounts and the ECR lines back. A transfer has two effects that are checked apart: the
 * entry it posts and the closing of the account it leaves. The accounting date and the last entry
 * number are fixed in SetUp, so the posted lines can be compared exactly.
 */
#include "schema/accountmoves/generalaccountmove.h"

#include "schema/upgrade/chain/upgradeservices.h"
#include "tests/schema/ledgerfixture.h"

namespace kvbtest {
namespace {

class GeneralAccountMoveTest : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/06/2016"));
        // With 41 as the last entry number, the next entry posted is 42, which the transfer test
        // looks for. The hook is global and is emptied again in TearDown.
        kvb::InstallLastNoEcr([](bool, const QString&, bool, platform::db::Database) { return 41; });
    }
    void TearDown() override
    {
        kvb::InstallLastNoEcr({});
        LedgerTest::TearDown();
    }
    QString Lib(int num) { return platform::CStr(Read("SELECT LIB FROM CPT WHERE NUM=?", "LIB", {num})); }
};

TEST_F(GeneralAccountMoveTest, FindsTheGeneralAccountOrAddsItPadded)
{
    // An account with the same number but in class CL is added first, so a search by number alone
    // could return the wrong one.
    AddAccount("70620000", "CL", 1);
    const int general = AddAccount("70620000", QString(), 0, QString(), "EMOLUMENTS");
    EXPECT_EQ(kvb::GetOrCreateCptGen("70620000", "AUTRE"), general);

    // Six digits are filled with zeros on the right up to eight: 706205 becomes 70620500.
    const int made = kvb::GetOrCreateCptGen("706205", "EMOLUMENTS FORMALITES");
    EXPECT_EQ(platform::CStr(Read("SELECT NCPT FROM CPT WHERE NUM=?", "NCPT", {made})), "70620500");
    EXPECT_EQ(Lib(made), "EMOLUMENTS FORMALITES");
    EXPECT_EQ(CptField(made, "DEBIT") + CptField(made, "CREDIT"), 0.0);
    // Asked again, short or whole, it is the same account.
    EXPECT_EQ(kvb::GetOrCreateCptGen("706205", "X"), made);
    // The label given here is ignored, since the account exists already; the count below shows
    // that neither call added a second one.
    EXPECT_EQ(kvb::GetOrCreateCptGen("70620500", "X"), made);
    EXPECT_EQ(Count("CPT", "NCPT='70620500'"), 1);
}

TEST_F(GeneralAccountMoveTest, MovesTheBalanceByOneEntryAndClosesTheOldAccount)
{
    const int oldNum = AddAccount("70620100", QString(), 0, QString(), "EMOL. ACTES ");
    const int newNum = AddAccount("70620200");
    // The balance to move is 1300.5 - 100.25 = 1200.25 in credit. The old account gets a line of
    // -1200.25 and the new one is credited with 1200.25.
    db.Execute("UPDATE CPT SET DEBIT=100.25, CREDIT=1300.5 WHERE NUM=?", {oldNum});

    kvb::TransferSoldeCptGen("70620100", "70620200");

    EXPECT_EQ(Count("ECR", "NOECR=42"), 2);
    EXPECT_DOUBLE_EQ(platform::CDbl(Read("SELECT MT FROM ECR WHERE NUMCPT=?", "MT", {oldNum})), -1200.25);
    EXPECT_EQ(platform::CStr(Read("SELECT LIBELLE FROM ECR WHERE NUMCPT=?", "LIBELLE", {oldNum})),
              "A 70620200 - VIRT POUR SOLDE");
    EXPECT_EQ(platform::CStr(Read("SELECT LIBELLE FROM ECR WHERE NUMCPT=?", "LIBELLE", {newNum})),
              "DE 70620100 - VIRT POUR SOLDE");
    EXPECT_EQ(platform::CStr(Read("SELECT DATE FROM ECR WHERE NUMCPT=?", "DATE", {newNum})), "15/06/2016");
    // Only the difference is compared: the old account need not have empty totals, just equal
    // ones.
    EXPECT_DOUBLE_EQ(CptField(oldNum, "CREDIT") - CptField(oldNum, "DEBIT"), 0.0);
    EXPECT_DOUBLE_EQ(CptField(newNum, "CREDIT"), 1200.25);
    // The label was stored with a trailing space, yet a single space stands before the added word.
    EXPECT_EQ(Lib(oldNum), "EMOL. ACTES CLOTURE");
    EXPECT_EQ(CptField(oldNum, "CLOSAISIE"), 1.0);
    EXPECT_EQ(CptField(oldNum, "CLOSUP"), 1.0);
}

TEST_F(GeneralAccountMoveTest, ABalancedAccountIsClosedOnceWithoutPosting)
{
    const int oldNum = AddAccount("70620100", QString(), 0, QString(), "EMOLUMENTS");
    AddAccount("70620200");
    kvb::TransferSoldeCptGen("70620100", "70620200");
    // The second call finds the account closed already and must not add CLOTURE to the label
    // again.
    kvb::TransferSoldeCptGen("70620100", "70620200");
    EXPECT_EQ(Count("ECR"), 0);
    EXPECT_EQ(Lib(oldNum), "EMOLUMENTS CLOTURE");
    EXPECT_EQ(CptField(oldNum, "CLOSAISIE"), 1.0);
}

TEST_F(GeneralAccountMoveTest, WithoutTheReceivingAccountNothingIsPostedButTheOldOneCloses)
{
    const int oldNum = AddAccount("70620100", QString(), 0, QString(), "EMOLUMENTS");
    db.Execute("UPDATE CPT SET CREDIT=50 WHERE NUM=?", {oldNum});
    // The receiving account 70629999 does not exist, so the credit of 50 stays where it is
    // although the account is closed.
    kvb::TransferSoldeCptGen("70620100", "70629999");
    // Here the account to empty is the missing one, and the existing receiver must stay as it was.
    kvb::TransferSoldeCptGen("70620999", "70620100");
    EXPECT_EQ(Count("ECR"), 0);
    EXPECT_EQ(CptField(oldNum, "CREDIT"), 50.0);
    EXPECT_EQ(Lib(oldNum), "EMOLUMENTS CLOTURE");
}

TEST_F(GeneralAccountMoveTest, NumbersHandedOnAlongAChainCarryEachAccountsOwnBalance)
{
    const int first = AddAccount("70620100", QString(), 0, QString(), "ACTES");
    const int second = AddAccount("70620200", QString(), 0, QString(), "FORMALITES");
    const int third = AddAccount("70620300", QString(), 0, QString(), "DIVERS");
    db.Execute("UPDATE CPT SET DEBIT=0, CREDIT=500 WHERE NUM=?", {first});
    db.Execute("UPDATE CPT SET DEBIT=0, CREDIT=300 WHERE NUM=?", {second});
    db.Execute("UPDATE CPT SET DEBIT=0, CREDIT=0 WHERE NUM=?", {third});

    // The second account both gives and receives. Its own 300 goes to the third and the first
    // one's 500 comes in, leaving 500 and 300. Moving running balances in the order of the list
    // would carry 800 to the third account and leave the second empty.
    kvb::TransferSoldesCptGen({{"70620100", "70620200"}, {"70620200", "70620300"}});

    EXPECT_DOUBLE_EQ(CptField(first, "CREDIT") - CptField(first, "DEBIT"), 0.0);
    EXPECT_DOUBLE_EQ(CptField(second, "CREDIT") - CptField(second, "DEBIT"), 500.0);
    EXPECT_DOUBLE_EQ(CptField(third, "CREDIT") - CptField(third, "DEBIT"), 300.0);
    EXPECT_EQ(Lib(first), "ACTES CLOTURE");
    EXPECT_EQ(Lib(second), "FORMALITES") << "it received the first account's balance";
    // An account that receives a balance in the same list stays open, even though it also gave its
    // own away.
    EXPECT_EQ(Count("CPT", "NCPT='70620200' AND CLOSUP=1"), 0);
}

} // namespace
} // namespace kvbtest
