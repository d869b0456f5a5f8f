// Amounts in the other currency: the letter taken off at either end in either case, and the
// conversion into the books' currency, times the switch-over rate, in euro and in franc books.
#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "core/settings/globalsettings.h"
#include "tests/core/officesettingsguard.h"
#include "tests/support/qstringprint.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

TEST(OtherCurrency, TheLetterAtEitherEndAndTheConversionInBothBooks)
{
    const kvbtest::OfficeSettingsGuard office;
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
        const char* left; // the text once the letter is taken
        bool taken;
        double books;     // the amount left, read and converted
    } cases[] = {
        {"F", 0.1524490172374104, "1000F", "1000", true, 152.45},
        {"F", 0.1524490172374104, "f1000", "1000", true, 152.45},
        {"F", 0.1524490172374104, "-12,34F", "-12,34", true, -1.88},
        {"F", 0.1524490172374104, "1000E", "1000E", false, 0},
        {"E", 6.55957, "100E", "100", true, 655.96},
        {"E", 6.55957, "e100", "100", true, 655.96},
        {"E", 6.55957, "0,01E", "0,01", true, 0.07},
        {"E", 6.55957, "100F", "100F", false, 0},
    };
    for (const auto& c : cases) {
        settings.OtherCurrencyLetter = QString::fromLatin1(c.letter);
        settings.CounterValueRate = c.rate;
        QString text = QString::fromLatin1(c.typed);
        EXPECT_EQ(kvb::TakeOtherCurrencyLetter(text), c.taken) << c.typed;
        EXPECT_EQ(text, QString::fromLatin1(c.left)) << c.typed;
        if (c.taken)
            EXPECT_DOUBLE_EQ(kvb::OtherCurrencyToBooks(kvb::ParseMt(text)), c.books) << c.typed;
    }
}

} // namespace
