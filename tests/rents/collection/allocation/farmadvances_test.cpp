// The advances a farm tenant may pay on its leases, as the grid's line menu offers them.
#include "rents/collection/allocation/farmadvances.h"

#include "tests/rents/rentleasefixture.h"

namespace kvbtest {
namespace {

TEST_F(RentLeaseTest, FarmAdvancesOfTheInvoicingYear)
{
    const struct {
        int perfact;
        const char* moisFact;
        const char* year;
        const char* code;
    } cases[] = {
        {1, "11/05", "2027", "A06/2026"}, // the invoicing months run over the end of the year
        {1, "03/09", "2026", "A06/2026"},
        {0, "06", "2026", "A05/2026"},    // the accounting month is the last invoicing month
    };
    for (const auto& c : cases) {
        db.Execute("DELETE FROM BAILFERM");
        db.Execute("INSERT INTO BAILFERM (NOBAIL, NUMLOC, NUMPROP, NINI, PERFACT, MOISFACT) VALUES ('00003', ?, ?, 1, ?, ?)",
                   {tenant, owner, c.perfact, QString::fromLatin1(c.moisFact)});
        const std::vector<kvb::rents::FarmAdvance> entries =
            kvb::rents::FarmAdvanceEntries({"00003", "00099"}, "15/06/2026", "100,00");
        ASSERT_EQ(entries.size(), 2u) << c.moisFact;
        const QString year = QString::fromLatin1(c.year);
        EXPECT_EQ(entries[0].caption, "ACOMPTE FERMAGE " + year + " - Bail n°00003 DUPONT JEAN");
        EXPECT_EQ(entries[1].caption, "ACOMPTE TAXES FONCIERES " + year + " - Bail n°00003 DUPONT JEAN");
        EXPECT_TRUE(entries[0].firstOfLease);
        EXPECT_FALSE(entries[1].firstOfLease);
        EXPECT_EQ(entries[0].tag, "00003\t" + QString::fromLatin1(c.code) + "\tACOMPTE FERMAGE " + year + "\t100,00") << c.moisFact;
        const kvb::rents::AllocationLine line = kvb::rents::FarmAdvanceLine(entries[1].tag);
        EXPECT_EQ(line.bail, "00003");
        EXPECT_EQ(line.code, c.code);
        EXPECT_EQ(line.lib, "ACOMPTE TAXES FONCIERES " + year);
        EXPECT_EQ(line.ceRecu, "100,00");
        EXPECT_EQ(line.origine, "3");
    }
}

} // namespace
} // namespace kvbtest
