// The readers of ECR in the ZUQ edition: the centralisation and the account history take an
// operation row's NUMJRL as its debit account.
#include "entry/history/historylines.h"
#include "entry/simplified/zuqoperation.h"
#include "tests/entry/simplified/zuqpostingfixture.h"

namespace {

class ZuqReadersTest : public kvbtest::ZuqPostingTest {
protected:
    void SetUp() override
    {
        ZuqPostingTest::SetUp();
        kvb::ZuqOperation made;
        made.debit = client;
        made.debitCode = "4110-000123";
        made.credit = fees;
        made.creditCode = "70610000";
        made.amount = 100;
        made.label = "HONORAIRES DUPONT";
        qint32 entry = 0;
        QString message;
        ASSERT_TRUE(kvb::PostZuqOperations({made}, {}, entry, message)) << message.toStdString();
    }
};

TEST_F(ZuqReadersTest, TheDebitAccountIsCentralisedOnItsDebitSide)
{
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR>0 AND CENTRALISE=FALSE"), 0);
    // The client's collective account takes the debit, no journal row is touched.
    EXPECT_EQ(balance(clientsCollective), -100);
    EXPECT_EQ(number("SELECT MT FROM ECR WHERE NOECR=0 AND NUMCPT=?", {clientsCollective}), -100);
    EXPECT_EQ(balance(sales), 0);
    EXPECT_EQ(balance(client), -100);
    EXPECT_EQ(balance(fees), 100);
    // The running balances of both sides are stored on the row.
    EXPECT_EQ(number("SELECT DEBIT_JNL FROM ECR WHERE NOECR=1"), 100);
    EXPECT_EQ(number("SELECT CREDIT_CPT FROM ECR WHERE NOECR=1"), 100);
}

TEST_F(ZuqReadersTest, TheHistoryOfEitherAccountListsTheOperation)
{
    const kvb::HistoryView debited = kvb::LoadHistory(client, {}, false, false, {2026, 3, 16});
    ASSERT_EQ(debited.lines.size(), 1u);
    EXPECT_EQ(debited.lines[0].mt, -100);
    EXPECT_EQ(debited.lines[0].jl, QString("70610000"));
    EXPECT_EQ(debited.lines[0].balance, -100);
    const kvb::HistoryView credited = kvb::LoadHistory(fees, {}, false, false, {2026, 3, 16});
    ASSERT_EQ(credited.lines.size(), 1u);
    EXPECT_EQ(credited.lines[0].mt, 100);
    EXPECT_EQ(credited.lines[0].jl, QString("4110-000123"));
    EXPECT_EQ(credited.lines[0].balance, 100);
}

} // namespace
