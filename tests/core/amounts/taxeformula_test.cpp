#include "core/amounts/taxeformula.h"

#include <gtest/gtest.h>

namespace {

TEST(TaxeFormula, SharesAndRatesAsTyped)
{
    const struct {
        const char* formula;
        double value;
    } cases[] = {
        {"1/3", 1.0 / 3},  {"50%", 0.5},     {"50,00 %", 0.5}, {"12,5 %", 0.125}, {"0.25", 0.25}, {"2*25;40", 40},
        {"1/2+1/4", 0.75}, {"(1+1)/4", 0.5}, {"-3+5", 2},      {"50", 50},     {"", 0},
        {"abc", 0},        {"1/0", 0},       {"1/", 0},        {"(1", 0},      {"10;2*3", 6},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(kvb::EvalTaxeFormula(c.formula), c.value) << c.formula;
}

} // namespace
