// The list of leases to index: which leases the horizon takes, the quarter and index each revision
// will use, the percentage leases and the nine-year warning.
#include "rents/indexation/leasestoindex.h"
#include "tests/rents/indexation/leasestoindexfixture.h"
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

using kvbtest::LeasesToIndexTest;

TEST_F(LeasesToIndexTest, TheHorizonTakesTheLeasesDueAndLeavesTheOthers)
{
    lease({.noBail = "00001", .tenant = "BERNARD"});
    lease({.noBail = "00002", .tenant = "ALAIN"});                                     // same date: by tenant
    lease({.noBail = "00003", .tenant = "CLAUDE", .nextIndex = "2026-09-01"});         // beyond the horizon
    lease({.noBail = "00004", .tenant = "DENIS", .fin = "2026-05-01"});                // ended more than ten days ago
    lease({.noBail = "00005", .tenant = "EMILE", .dtIndex = ""});                      // never indexed
    lease({.noBail = "00006", .tenant = "FRANCK", .terme = 0, .appel = "2026-05-31"}); // in arrears, called after its revision
    lease({.noBail = "00007", .tenant = "GEORGES", .terme = 0, .dtIndex = "2025-09-01", .nextIndex = "2026-06-20",
           .appel = "2026-05-31"}); // in arrears, next call too early for its revision
    const std::optional<QList<kvb::LeaseToIndex>> listed = kvb::LeasesToIndex(db, indices, 1, workDate, 10);
    ASSERT_TRUE(listed);
    QStringList numbers;
    for (const kvb::LeaseToIndex& l : *listed)
        numbers.append(l.noBail);
    EXPECT_EQ(numbers, (QStringList{"00002", "00001", "00006"}));
    EXPECT_EQ((*listed)[0].quarter, "2/2026");
    EXPECT_DOUBLE_EQ((*listed)[0].value, 143.5);
    EXPECT_EQ((*listed)[0].revision, QDate(2026, 7, 1));
    EXPECT_EQ(kvb::LeaseToIndexValueText((*listed)[0]), "143,50");
    EXPECT_EQ((*listed)[0].code, "3A");
}

TEST_F(LeasesToIndexTest, PercentageLeasesAndTheNinthYear)
{
    lease({.noBail = "00001", .tenant = "ALAIN", .prcIndex = 2});
    lease({.noBail = "00002", .tenant = "BERNARD", .typeBail = 2, .indice = "2/2023", .dtIndex = "2023-07-01", .fin = "2029-06-30",
           .entree = "2017-07-01"});
    lease({.noBail = "00003", .tenant = "CLAUDE", .indice = ""});
    const std::optional<QList<kvb::LeaseToIndex>> listed = kvb::LeasesToIndex(db, indices, 1, workDate, 10);
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 3);
    EXPECT_EQ((*listed)[0].quarter, "");
    EXPECT_EQ(kvb::LeaseToIndexValueText((*listed)[0]), "2,00 %");
    EXPECT_EQ((*listed)[1].code, "9T");
    EXPECT_EQ((*listed)[1].quarter, "2/2026") << "three years on for a three-yearly revision";
    EXPECT_TRUE((*listed)[1].nineYears) << "revised in the period of its ninth year";
    EXPECT_FALSE((*listed)[0].nineYears);
    EXPECT_EQ((*listed)[2].quarter, "") << "no base quarter, no quarter to use";
    EXPECT_EQ(kvb::LeaseToIndexValueText((*listed)[2]), "");
}

TEST_F(LeasesToIndexTest, TheSearchMayBeStopped)
{
    lease({.noBail = "00001", .tenant = "ALAIN"});
    EXPECT_FALSE(kvb::LeasesToIndex(db, indices, 1, workDate, 10, [](double) { return true; }));
}

TEST(RevisionQuarters, OneYearOnOrThree)
{
    EXPECT_EQ(kvb::RevisionQuarter("2/2025", false), "2/2026");
    EXPECT_EQ(kvb::RevisionQuarter("2/2025P", false), "2/2026");
    EXPECT_EQ(kvb::RevisionQuarter("4/2023", true), "4/2026");
    EXPECT_EQ(kvb::RevisionQuarter("", false), "");
}

} // namespace
