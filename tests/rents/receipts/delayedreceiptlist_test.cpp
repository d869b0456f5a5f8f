/*
 * Checks which expiry dates a delayed receipt may take, then follows two waiting receipts through
 * listing, a change of expiry and deletion.
 */
#include "rents/receipts/delayedreceiptlist.h"

#include "tests/rents/receipts/delayedreceiptsfixture.h"

#include <gtest/gtest.h>

namespace {

using kvbtest::DelayedReceiptsTest;

// The window runs from the accounting date to twenty days after it, both ends included: 5 July
// 2026 passes and 6 July fails. A date inside it still fails when it precedes the receipt, as 17
// June does for one received on 20 June.
TEST(DelayedReceiptList, ExpiryLimits)
{
    const QDate accounting(2026, 6, 15);
    const struct {
        QDate expiry;
        QDate received;
        bool accepted;
    } cases[] = {
        {accounting, QDate(2026, 6, 1), true},              // the accounting date itself
        {accounting.addDays(20), QDate(2026, 6, 1), true},
        {accounting.addDays(21), QDate(2026, 6, 1), false},
        {accounting.addDays(-1), QDate(2026, 6, 1), false},
        {accounting.addDays(2), QDate(2026, 6, 20), false},  // before the receipt
        {QDate(), QDate(2026, 6, 1), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::DelayedExpiryAccepted(c.expiry, c.received, accounting), c.accepted) << c.expiry.toString().toStdString();
}

TEST_F(DelayedReceiptsTest, ListedChangedAndDeleted)
{
    addReceipt({{"L07", "LOYER JUILLET", 750}}, 9, "R000002", "20/06/2026");
    const QList<kvb::DelayedReceiptRow> rows = kvb::DelayedReceiptRows("4111");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).piece, "R000002"); // latest expiry first
    EXPECT_EQ(rows.at(1).tenantText, "4111-000002 MARTIN PAUL");
    EXPECT_DOUBLE_EQ(rows.at(1).total, 810);
    EXPECT_TRUE(kvb::DelayedReceiptRows("4113").isEmpty());

    // Moving R000001 from 10 to 30 June puts it ahead of R000002, due on 20 June.
    EXPECT_TRUE(kvb::SetDelayedExpiry(receipt, QDate(2026, 6, 30)));
    EXPECT_EQ(kvb::DelayedReceiptRows("4111").at(0).num, receipt);
    EXPECT_TRUE(kvb::DeleteDelayedReceipt(receipt));
    // With the row gone, both calls report false.
    EXPECT_FALSE(kvb::DeleteDelayedReceipt(receipt));
    EXPECT_FALSE(kvb::SetDelayedExpiry(receipt, QDate(2026, 6, 30)));
    EXPECT_EQ(kvb::DelayedReceiptRows("4111").size(), 1);
}

} // namespace
