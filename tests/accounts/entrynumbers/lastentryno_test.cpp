/*
 * Checks how the last entry number and date are found, and how posted entries numbered from 800000
 * up are brought back into the ordinary sequence. Ordinary and held entries have separate
 * sequences, told apart by both the number and the AVANCE state of the line. The repair runs
 * inside GetLastNoEcr when its last argument is true, works under the posting lock and raises a
 * flag that stays up until it is cleared.
 */
#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/entrynumbers/linestates.h"
#include "core/workstation/posts/lockfile.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

class EntryNumbers : public kvbtest::AccountsDbTest {
protected:
    void TearDown() override
    {
        // The flag outlives the test database, so it is cleared here; otherwise a later test
        // expecting no repair would see it raised.
        kvb::ClearEntryNumberingRepaired();
        AccountsDbTest::TearDown();
    }

    QList<int> numbersOfLines()
    {
        QList<int> numbers;
        // Sorted by NUM, the numbers come back in the order the lines were added, which the
        // expected lists rely on.
        platform::db::Recordset rs = db.OpenRecordset("SELECT NOECR FROM ECR ORDER BY NUM");
        for (; !rs.Eof(); rs.MoveNext())
            numbers << int(rs.Value("NOECR").number());
        rs.Close();
        return numbers;
    }

    const QDate day{2024, 3, 15};
};

TEST_F(EntryNumbers, AnEmptyYear)
{
    // With no lines each sequence answers its floor: 0 for ordinary entries, 800000 for held ones.
    EXPECT_EQ(kvb::GetLastNoEcr(false, "", true), 0);
    EXPECT_EQ(kvb::GetLastNoEcr(true, "", true), 800000);
    EXPECT_EQ(kvb::GetLastNoEcrAvance(), 0);
    EXPECT_EQ(kvb::GetLastNoEcrPosted(), 0);
    EXPECT_EQ(kvb::GetLastPostedDate(), QDate(1901, 1, 1));
    EXPECT_EQ(kvb::GetLastEcrDate(false), QDate(1901, 1, 1));
    EXPECT_FALSE(kvb::EntryNumberingRepaired());
}

TEST_F(EntryNumbers, OnlyHeldAndAdvanceLines)
{
    addLine(800004, day, kvb::avance::HeldEdi);
    addLine(800007, day, kvb::avance::HeldEdi);
    addLine(12, day, kvb::avance::Advance);
    EXPECT_EQ(kvb::GetLastNoEcr(false, "", false), 0);
    EXPECT_EQ(kvb::GetLastNoEcr(true, "", false), 800007);
    EXPECT_EQ(kvb::GetLastNoEcrAvance(), 12);
}

TEST_F(EntryNumbers, HeldAndAdvanceLinesAreSkippedAndTheDateBounds)
{
    addLine(150, QDate(2024, 3, 14));
    addLine(151, day, -1);
    addLine(152, QDate(2024, 3, 16));
    addLine(153, day, kvb::avance::Advance);
    addLine(800010, day, kvb::avance::HeldEdi);
    addLine(800011, QDate(2024, 3, 16), kvb::avance::HeldEdi);
    EXPECT_EQ(kvb::GetLastNoEcr(false, "", true), 152);
    EXPECT_EQ(kvb::GetLastNoEcr(false, "15/03/2024", true), 151);
    EXPECT_EQ(kvb::GetLastNoEcr(true, "15/03/2024", false), 800010);
    EXPECT_EQ(kvb::GetLastNoEcr(true, "", false), 800011);
    EXPECT_EQ(kvb::GetLastPostedDate(), QDate(2024, 3, 16));
}

TEST_F(EntryNumbers, PostedEntriesStuckInTheHeldBandTakeTheNextOrdinaryNumbers)
{
    addLine(152, day);
    addLine(800005, day); // the later stuck entry, two lines
    addLine(800005, day);
    addLine(800003, day); // the earlier stuck entry
    addLine(800009, day, kvb::avance::HeldEdi);

    EXPECT_EQ(kvb::GetLastNoEcr(false, "", false), 152) << "without repair nothing moves";
    EXPECT_FALSE(kvb::EntryNumberingRepaired());

    EXPECT_EQ(kvb::GetLastNoEcr(false, "", true), 154);
    EXPECT_EQ(numbersOfLines(), (QList<int>{152, 154, 154, 153, 800009}));
    EXPECT_TRUE(kvb::EntryNumberingRepaired());
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting)) << "the repair gives its own lock back";
    EXPECT_EQ(kvb::GetLastNoEcrRenum(""), 154);
}

TEST_F(EntryNumbers, TheRepairRunsUnderTheCallersPostingLock)
{
    addLine(20, day);
    addLine(800001, day);
    // The repair must work when the caller already holds the lock, and must not release it on the
    // way out.
    ASSERT_TRUE(kvb::LockRec(kvb::lockrec::Posting));
    EXPECT_EQ(kvb::GetLastNoEcr(false, "", true), 21);
    EXPECT_TRUE(kvb::HoldsLockRec(kvb::lockrec::Posting)) << "the caller's lock stays the caller's";
    kvb::UnlockRec(kvb::lockrec::Posting);
}

TEST_F(EntryNumbers, WithoutALockFileNothingIsRenumbered)
{
    addLine(20, day);
    addLine(800001, day);
    // Without the lock file the posting lock cannot be had, so the repair is skipped and the last
    // ordinary number is returned as it stands.
    kvb::CloseOccLockFile();
    EXPECT_EQ(kvb::GetLastNoEcr(false, "", true), 20);
    EXPECT_EQ(numbersOfLines(), (QList<int>{20, 800001}));
}

} // namespace
