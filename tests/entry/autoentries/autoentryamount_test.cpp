// The amount boxes of the automatic entries that take the other currency: its letter at either
// end, in either case, converts the amount into the books' currency, in euro and in franc books;
// the transfers' boxes bound the amount as typed, the balance by profit or loss the converted one.
#include "core/settings/amountsettings.h"
#include "entry/autoentries/autoentryamount.h"
#include "tests/core/currencysettingsguard.h"
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

TEST(OtherCurrencyBoxAmount, TheLetterAtEitherEndConvertsAtTheSwitchOverRate)
{
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    const kvbtest::CurrencySettingsGuard currencies;
    const struct {
        bool euros;
        const char* typed;
        const char* shown; // "refused": not valid
        const char* prefix;
    } cases[] = {
        {true, "1000", "1 000,00", ""},
        {true, "F1000", "152,45", "F1 000,00/"},
        {true, "f1000", "152,45", "F1 000,00/"},
        {true, "1000F", "152,45", "F1 000,00/"},
        {true, "-1000f", "-152,45", "F-1 000,00/"},
        {true, "12-", "-12,00", ""},
        {true, "0", "0,00", ""},
        {true, "ABC", "refused", ""},
        {true, "999999999999", "refused", ""},
        {true, "150000000F", "refused", ""}, // bounded as typed
        {false, "100E", "655,96", "E100,00/"},
        {false, "e100", "655,96", "E100,00/"},
        {false, "100F", "100,00", ""},       // the euro books' letter is no letter here
        {false, "20000000E", "131 191 400,00", "E20 000 000,00/"},
    };
    for (const auto& c : cases) {
        kvbtest::CurrencySettingsGuard::books(c.euros);
        const std::optional<kvb::OtherCurrencyBoxAmount> amount = kvb::NormaliseOtherCurrencyBoxAmount(c.typed, 1);
        EXPECT_EQ(amount ? amount->shown : QString("refused"), QString::fromUtf8(c.shown)) << c.euros << " " << c.typed;
        EXPECT_EQ(amount ? amount->prefix : QString(), QString::fromUtf8(c.prefix)) << c.euros << " " << c.typed;
    }
}

TEST(ValidMtBox, ConvertsInBothBooksBeforeBounding)
{
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    const kvbtest::CurrencySettingsGuard currencies;
    const struct {
        bool euros;
        const char* typed;
        const char* shown;
    } cases[] = {
        {true, "1000F", "152,45"},
        {true, "f1000", "152,45"},
        {true, "6000000000F", "914 694 103,42"}, // beyond the maximum as typed, within it converted
        {false, "100E", "655,96"},
        {false, "E100", "655,96"},
        {false, "200000000E", "refused"},        // within it as typed, beyond it converted
    };
    for (const auto& c : cases) {
        kvbtest::CurrencySettingsGuard::books(c.euros);
        EXPECT_EQ(kvb::ValidMtBoxAmount(QString::fromUtf8(c.typed)).value_or("refused"), QString::fromUtf8(c.shown)) << c.typed;
    }
}

} // namespace
