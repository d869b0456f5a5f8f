#include "entry/feeaccounts/feecategories.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

using FeeCategoriesTest = kvbtest::PostingDbTest;

TEST_F(FeeCategoriesTest, CategoryOfAnAccount)
{
    const struct {
        const char* account;
        int nature;
        const char* name;
    } cases[] = {
        {"70640000", 3, "HONORAIRES"}, {"70610000", 2, "EMOLUMENTS"}, {"60110000", 2, "EMOLUMENTS"},
        {"70800000", 2, "EMOLUMENTS"}, {"70910000", 2, "EMOLUMENTS"}, {"44200000", 1, "TRESOR"},
        {"44570000", 5, "TVA"},        {"47100000", 4, "DEBOURS"},    {"", 4, "DEBOURS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        QString name;
        EXPECT_EQ(kvb::GetNatureCptTaxe(c.account, name), c.nature);
        EXPECT_EQ(name, QString::fromUtf8(c.name));
    }
}

TEST_F(FeeCategoriesTest, ColumnsOfAStatementGrowByGroup)
{
    kvb::WritePref(kvb::Pref(53), "67100000");
    kvb::WritePref(kvb::Pref(54), "77800000");
    const struct {
        const char* account;
        int column;
        int kind;
        kvb::FeeStatementColumns after;
    } steps[] = {
        {"44200000", 0, 1, {1, 1, 1, 1}}, {"44570000", 1, 5, {1, 1, 1, 2}}, {"70610000", 1, 3, {1, 1, 2, 3}},
        {"47100000", 1, 2, {1, 2, 3, 4}}, {"70640000", 3, 4, {1, 2, 4, 5}}, {"77800000", 4, 3, {1, 2, 5, 6}},
        {"67100000", 5, 3, {1, 2, 6, 7}}, {"44200001", 1, 1, {2, 3, 7, 8}},
    };
    kvb::FeeStatementColumns next;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.account);
        int column = -1, kind = -1;
        kvb::GetColCptTaxe(step.account, column, kind, next);
        EXPECT_EQ(column, step.column);
        EXPECT_EQ(kind, step.kind);
        EXPECT_EQ(next.treasuryNext, step.after.treasuryNext);
        EXPECT_EQ(next.disbursementNext, step.after.disbursementNext);
        EXPECT_EQ(next.feeNext, step.after.feeNext);
        EXPECT_EQ(next.vatNext, step.after.vatNext);
    }
}

} // namespace
