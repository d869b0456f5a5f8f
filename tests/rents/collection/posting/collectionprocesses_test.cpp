// Two workstations posting rent receipts at once: every entry and every invoice gets a number of
// its own, and the books stay whole.
#include "tests/entry/postingdbfixture.h"
#include "tests/rents/collection/collectionpostingfixture.h"
#include "tests/support/forkedworkstations.h"

#include <gtest/gtest.h>

namespace kvbtest {
namespace {

class CollectionProcessesTest : public CollectionPostingTest {
protected:
    int count(const QString& sql) { return QueryRows(db, sql).value(0).toInt(); }

    ForkedYear forkedYear{db};
};

TEST_F(CollectionProcessesTest, TwoWorkstationsGetDistinctEntryAndInvoiceNumbers)
{
    // A second tenant with its own lease and called items.
    const qint32 second = addAccount("4111", "000003", "LEROY ANNE");
    const qint32 secondLease = addLease(LeaseFixtureRow{}, {lotA1});
    db.Execute("UPDATE BAIL SET NUMLOC=?, NOBAIL='00002' WHERE NUM=?", {second, secondLease});
    db.Execute("INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT, ORIGINE) SELECT ?, CODE, LIB, MT, 1 FROM APPELS WHERE NUMBAIL=?", {secondLease, lease});
    DatabaseCounterServices counters;
    kvb::InstallWorkstationServices(&counters);
    constexpr int receipts = 6;
    const auto codes = forkedYear.runTwo([&](int workstation) {
        kvb::Workstation().WorkstationNo = 5 + workstation;
        tenant = workstation == 0 ? tenant : second;
        for (int i = 0; i < receipts; ++i) {
            load();
            for (kvb::rents::AllocationLine& line : grid.lines)
                line.ceRecu = line.appel;
            receipt.amountText = "810";
            kvb::rents::CollectionPosted posted;
            if (!kvb::rents::PostCollectionReceipt(grid, receipt, posted))
                return 2;
        }
        return 0;
    });
    EXPECT_EQ(codes, (std::array<int, 2>{0, 0}));
    // Each receipt: the receipt entry, the reminder invoice and its contribution, the transfer,
    // the fee invoice and its contribution.
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT DISTINCT NOECR FROM ECR WHERE NUMJRL=50)"), 2 * receipts);
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT DISTINCT NOECR FROM ECR)"), 6 * 2 * receipts);
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT NOECR FROM ECR GROUP BY NOECR HAVING COUNT(DISTINCT NUMJRL)>1)"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT DISTINCT NUMFAC FROM FACTMP)"), 2 * 2 * receipts);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FACTMP"), 2 * 2 * receipts);
    EXPECT_TRUE(unbalancedTotals().isEmpty());
    EXPECT_TRUE(kvb::LockRec(kvb::lockrec::Posting));
    EXPECT_TRUE(kvb::UnlockRec(kvb::lockrec::Posting));
}

} // namespace
} // namespace kvbtest
