// The statement's amount texts are FormatNum's, in both amount formats, the plain amounts written
// digit by digit and the others (rounding ties, tiny negatives, huge values) through FormatNum.
#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "reports/statement/statementamounts.h"

#include <gtest/gtest.h>

namespace {

TEST(StatementAmounts, TheTextsAreFormatNums)
{
    const QString kept = kvb::AmountFormat();
    const double amounts[] = {0,       0.01,      -0.01,       0.005,        -0.005,    0.125,  2.675,
                              1.005,   999.995,   1000,        -1000,        123456.78, -42.1,  1e11 + 0.25,
                              1e12,    -3e13,     0.0001,      -0.0001,      7.3e-9,    19.999, 1234567.891};
    for (const char* format : {"##,###,###,##0.00", "#,###,###,###,##0", "0.000"}) {
        kvb::SetAmountFormat(QString::fromLatin1(format));
        const kvb::StatementAmounts texts;
        for (const double amount : amounts)
            EXPECT_EQ(texts.Text(amount), kvb::FormatNum(amount, kvb::AmountFormat())) << format << " " << amount;
    }
    kvb::SetAmountFormat(kept);
}

} // namespace
