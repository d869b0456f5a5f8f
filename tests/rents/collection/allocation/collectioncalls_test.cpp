// What a receipt leaves due on each lease it pays: every lease keeps its own remainder, so that
// the due-notice list and the search by amount see each lease as it stands, and an excess paid on
// the account (counted by the tenant's balance) is not taken off a lease a second time.
#include "rents/collection/allocation/collectioncalls.h"

#include <gtest/gtest.h>

namespace {

using kvb::rents::AllocationLine;

AllocationLine collectioncallsLine(const char* lease, const char* code, const char* recu, const char* appel, const char* deja)
{
    AllocationLine line;
    line.leaseKey = QString::fromLatin1(lease);
    line.code = QString::fromLatin1(code);
    line.ceRecu = QString::fromLatin1(recu);
    line.appel = QString::fromLatin1(appel);
    line.dejaRecu = QString::fromLatin1(deja);
    return line;
}

TEST(LeaseDueAfterReceipt, EachLeaseKeepsItsOwnRemainder)
{
    kvb::rents::AllocationGrid grid;
    grid.lines = {collectioncallsLine("0", "CPTE", "40,00", "", "15,00"),
                  collectioncallsLine("3", "L06", "750,00", "750,00", ""),
                  collectioncallsLine("3", "C06", "20,00", "50,00", "10,00"),
                  collectioncallsLine("8", "L06", "", "600,00", "100,00"),
                  collectioncallsLine("8", "FR06", "", "10,00", "")};
    const struct {
        qint32 lease;
        double due;
    } cases[] = {{3, 20.0}, {8, 510.0}, {5, 0.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(kvb::rents::LeaseDueAfterReceipt(grid, c.lease), c.due) << c.lease;
}

} // namespace
