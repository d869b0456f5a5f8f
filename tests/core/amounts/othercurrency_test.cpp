// Amounts in the other currency: the letter taken off at either end in either case, and the
// conversion into the books' currency, times the switch-over rate, in euro and in franc books.
#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "tests/core/currencysettingsguard.h"
#include "tests/core/officesettingsguard.h"
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

TEST(OtherCurrency, TheLetterAtEitherEndAndTheConversionInBothBooks)
{
    const kvbtest::OfficeSettingsGuard office;
    const kvbtest::CurrencySettingsGuard currencies;
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    const struct {
        bool euros;
        const char* typed;
        const char* left; // the text once the letter is taken
        bool taken;
        double books;     // the amount left, read and converted
    } cases[] = {
        {true, "1000F", "1000", true, 152.45},   {true, "f1000", "1000", true, 152.45},
        {true, "-12,34F", "-12,34", true, -1.88}, {true, "1000E", "1000E", false, 0},
        {false, "100E", "100", true, 655.96},     {false, "e100", "100", true, 655.96},
        {false, "0,01E", "0,01", true, 0.07},     {false, "100F", "100F", false, 0},
    };
    for (const auto& c : cases) {
        kvbtest::CurrencySettingsGuard::books(c.euros);
        QString text = QString::fromLatin1(c.typed);
        EXPECT_EQ(kvb::TakeOtherCurrencyLetter(text), c.taken) << c.typed;
        EXPECT_EQ(text, QString::fromLatin1(c.left)) << c.typed;
        if (c.taken)
            EXPECT_DOUBLE_EQ(kvb::OtherCurrencyToBooks(kvb::ParseMt(text)), c.books) << c.typed;
    }
}

} // namespace
