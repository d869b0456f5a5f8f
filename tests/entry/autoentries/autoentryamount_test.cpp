// The amount boxes of the automatic entries that take the other currency: its letter at either
// end, in either case, converts the amount into the books' currency, in euro and in franc books;
// the transfers' boxes bound the amount as typed, the balance by profit or loss the converted one.
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "entry/autoentries/autoentryamount.h"
#include "tests/support/qstringprint.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

TEST(OtherCurrencyBoxAmount, TheLetterAtEitherEndConvertsAtTheSwitchOverRate)
{
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    auto& settings = kvb::Settings();
    const auto restore = qScopeGuard([&settings, letter = settings.OtherCurrencyLetter, rate = settings.CounterValueRate] {
        settings.OtherCurrencyLetter = letter;
        settings.CounterValueRate = rate;
    });
    const struct {
        const char* letter;
        double rate;
        const char* typed;
        const char* shown; // "refused": not valid
        const char* prefix;
    } cases[] = {
        {"F", 1 / 6.55957, "1000", "1 000,00", ""},
        {"F", 1 / 6.55957, "F1000", "152,45", "F1 000,00/"},
        {"F", 1 / 6.55957, "f1000", "152,45", "F1 000,00/"},
        {"F", 1 / 6.55957, "1000F", "152,45", "F1 000,00/"},
        {"F", 1 / 6.55957, "-1000f", "-152,45", "F-1 000,00/"},
        {"F", 1 / 6.55957, "12-", "-12,00", ""},
        {"F", 1 / 6.55957, "0", "0,00", ""},
        {"F", 1 / 6.55957, "ABC", "refused", ""},
        {"F", 1 / 6.55957, "999999999999", "refused", ""},
        {"F", 1 / 6.55957, "150000000F", "refused", ""}, // bounded as typed
        {"E", 6.55957, "100E", "655,96", "E100,00/"},
        {"E", 6.55957, "e100", "655,96", "E100,00/"},
        {"E", 6.55957, "100F", "100,00", ""},            // the euro books' letter is no letter here
        {"E", 6.55957, "20000000E", "131 191 400,00", "E20 000 000,00/"},
    };
    for (const auto& c : cases) {
        settings.OtherCurrencyLetter = QString::fromLatin1(c.letter);
        settings.CounterValueRate = c.rate;
        const std::optional<kvb::OtherCurrencyBoxAmount> amount = kvb::NormaliseOtherCurrencyBoxAmount(c.typed, 1);
        EXPECT_EQ(amount ? amount->shown : QString("refused"), QString::fromUtf8(c.shown)) << c.letter << " " << c.typed;
        EXPECT_EQ(amount ? amount->prefix : QString(), QString::fromUtf8(c.prefix)) << c.letter << " " << c.typed;
    }
}

TEST(ValidMtBox, ConvertsInBothBooksBeforeBounding)
{
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    auto& settings = kvb::Settings();
    const auto restore = qScopeGuard([&settings, letter = settings.OtherCurrencyLetter, rate = settings.CounterValueRate] {
        settings.OtherCurrencyLetter = letter;
        settings.CounterValueRate = rate;
    });
    const struct {
        const char* letter;
        double rate;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"F", 1 / 6.55957, "1000F", "152,45"},
        {"F", 1 / 6.55957, "f1000", "152,45"},
        {"F", 1 / 6.55957, "6000000000F", "914 694 103,42"}, // beyond the maximum as typed, within it converted
        {"E", 6.55957, "100E", "655,96"},
        {"E", 6.55957, "E100", "655,96"},
        {"E", 6.55957, "200000000E", "refused"},               // within it as typed, beyond it converted
    };
    for (const auto& c : cases) {
        settings.OtherCurrencyLetter = QString::fromLatin1(c.letter);
        settings.CounterValueRate = c.rate;
        EXPECT_EQ(kvb::ValidMtBoxAmount(QString::fromUtf8(c.typed)).value_or("refused"), QString::fromUtf8(c.shown))
            << c.letter << " " << c.typed;
    }
}

} // namespace
