/*
 * Runs the interest calculation on the fixture's accounts and checks the resulting rows: one per
 * stretch of constant balance, grouped by account, each with its share of the sum received. The
 * first two tests switch the new-DO mode off and look at shares and exclusions. The last leaves it
 * on and checks that a migrated account stops earning at its migration, and that the calculation
 * itself writes a migration it had to look up back to the account.
 */
#include "tests/entry/deposit/interest/cdcinterestfixture.h"

#include <gtest/gtest.h>

namespace {

using CdcInterestGridTest = kvbtest::CdcInterestOffice;

TEST_F(CdcInterestGridTest, SharesOverTheOldDepositAccounts)
{
    kvb::WritePref(kvb::Pref::PeriodeNouveauDo, QStringLiteral("0"));
    const kvb::CdcInterestGrid grid = kvb::CalculCdcInterest(request(39));
    // ARNAUD has two rows because his balance changes on 11/01: 1000 over 9 days, then 1500 over
    // 20. BLANC keeps 300 over 30 days.
    ASSERT_EQ(grid.rows.size(), 3);
    EXPECT_EQ(grid.rows.at(0).num, active);
    EXPECT_EQ(grid.rows.at(0).account, QStringLiteral("000801 ARNAUD"));
    // The products are 9000, 30000 and 9000, 48000 in all. 39 x 9000 / 48000 = 7.3125 gives 7.31
    // and 39 x 30000 / 48000 = 24.375 gives 24.38; the three shares add up to 39 with no
    // remainder.
    EXPECT_DOUBLE_EQ(grid.rows.at(0).share, 7.31);
    EXPECT_DOUBLE_EQ(grid.rows.at(1).share, 24.38);
    EXPECT_EQ(grid.rows.at(2).num, settled);
    EXPECT_TRUE(grid.rows.at(2).settled);
    EXPECT_DOUBLE_EQ(grid.rows.at(2).share, 7.31);
    EXPECT_EQ(grid.settledRows, 1);
    EXPECT_FALSE(grid.rows.at(0).newDo); // outside the new-DO mode no account is on the new DO
}

TEST_F(CdcInterestGridTest, SettledAndDroppedAccountsTakeNoPart)
{
    kvb::WritePref(kvb::Pref::PeriodeNouveauDo, QStringLiteral("0"));
    kvb::CdcInterestRequest asked = request(10);
    asked.excludeSettled = true;
    kvb::CdcInterestGrid grid = kvb::CalculCdcInterest(asked);
    ASSERT_EQ(grid.rows.size(), 2);
    // The whole sum goes to the rows that stay: BLANC's part is spread over ARNAUD's two rows, not
    // held back.
    EXPECT_DOUBLE_EQ(grid.rows.at(0).share + grid.rows.at(1).share, 10);
    // The settled account is still excluded, so dropping ARNAUD as well leaves no account, and the
    // grid comes back empty.
    asked.dropped = {active};
    grid = kvb::CalculCdcInterest(asked);
    EXPECT_TRUE(grid.rows.isEmpty());
}

TEST_F(CdcInterestGridTest, NewDepositAccountEarnsUpToItsMigration)
{
    // DUPONT moved at entry 5 on 20/01 (leg 2 validated); GARNIER's move is found from his archived
    // order and recorded on the account.
    dupontMigrated();
    const qint32 moved = addAccount("4119", "000803", "GARNIER");
    // No migration entry or date is set here; the archived order below carries the same reference,
    // with entry 6 of 10/01.
    db.Execute("UPDATE CPT SET CREDIT=200, JFC_PAYS='F0000000000009' WHERE NUM=?", {moved});
    db.Execute("INSERT INTO VRTVALID (NUM, NUM4119, TYPEKVB, ETAT, IDAFF, MT, NOECR, DATE) "
               "VALUES (2, ?, 2, 1, 'F0000000000009', 200, 6, #01/10/2026#)",
               {moved});
    line(6, "12/01/2025", moved, 200);
    // Entry 8 of 12 January (the literal is month first) falls after the move. If it counted,
    // GARNIER would have a second row.
    line(8, "01/12/2026", moved, 50);
    const kvb::CdcInterestGrid grid = kvb::CalculCdcInterest(request(100));
    QList<qint32> nums;
    for (const kvb::CdcInterestRow& row : grid.rows)
        nums << row.num;
    EXPECT_EQ(nums, (QList<qint32>{active, active, settled, case4119, moved}));
    EXPECT_TRUE(grid.rows.at(3).newDo);
    EXPECT_DOUBLE_EQ(grid.rows.at(3).segment.product, 24000); // 30 days of 800, the 25/01 line left out
    EXPECT_DOUBLE_EQ(grid.rows.at(4).segment.product, 6000);  // 30 days of 200
    // Found and saved by CalculCdcInterest, before anything is posted.
    EXPECT_EQ(text("SELECT MIGRATION_NOECR FROM CPT WHERE NUM=?", {moved}), QStringLiteral("6"));
    EXPECT_EQ(text("SELECT REFCDC_NONMODIF FROM CPT WHERE NUM=?", {moved}), QStringLiteral("1"));
}

} // namespace
