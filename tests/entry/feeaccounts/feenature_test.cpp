#include "entry/feeaccounts/feenature.h"

#include <gtest/gtest.h>

namespace {

TEST(FeeNature, ByTheRootOfTheAccount)
{
    const struct {
        const char* account;
        int nature;
        const char* name;
    } cases[] = {
        {"70640000", 3, "HONORAIRES"}, {"70610000", 2, "EMOLUMENTS"}, {"60110000", 2, "EMOLUMENTS"},
        {"44210000", 1, "TRESOR"},     {"44571000", 5, "TVA"},        {"47100000", 4, "DEBOURS"},
        {"70800000", 2, "EMOLUMENTS"}, {"70900000", 2, "EMOLUMENTS"}, {"", 4, "DEBOURS"},
    };
    for (const auto& c : cases) {
        QString name;
        EXPECT_EQ(kvb::GetNatureCptTaxe(c.account, name), c.nature) << c.account;
        EXPECT_EQ(name, c.name) << c.account;
    }
}

} // namespace
