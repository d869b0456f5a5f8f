#include "core/bank/details/ribhisto.h"
#include "tests/core/bankdetailsfixture.h"

namespace {

using CountRibHistoTest = kvbtest::BankDetailsTest;

TEST_F(CountRibHistoTest, ReplacedDetailsOfOneRecord)
{
    for (const auto& [table, num] : {std::pair{"CPT", 12}, {"CPT", 12}, {"CPT", 13}, {"TIERS", 12}})
        db.Execute("INSERT INTO RIBHISTO ([TABLE], NUMCLE) VALUES (?, ?)", {table, num});
    EXPECT_EQ(kvb::CountRibHisto("CPT", 12), 2);
    EXPECT_EQ(kvb::CountRibHisto("CPT", 13), 1);
    EXPECT_EQ(kvb::CountRibHisto("TIERS", 12), 1);
    EXPECT_EQ(kvb::CountRibHisto("INTERV", 12), 0);
    kvb::Settings().EdiSubscriber = false;
    EXPECT_EQ(kvb::CountRibHisto("CPT", 12), 0);
}

} // namespace
