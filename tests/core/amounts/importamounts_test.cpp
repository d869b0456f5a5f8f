#include "core/amounts/importamounts.h"

#include <gtest/gtest.h>

namespace {

const kvb::ImportAmountFormat payroll{u',', QStringLiteral(".")};
const kvb::ImportAmountFormat blanks{u' ', QStringLiteral(",.")};
const kvb::ImportAmountFormat rates{QChar(), QStringLiteral(","), 3, false, 100};

} // namespace

TEST(ReadImportAmount, TakesOnlyWhatIsWrittenAsAnAmountOfTheField)
{
    const struct {
        const char* text;
        kvb::ImportAmountFormat format;
        std::optional<double> expected;
    } cases[] = {
        // The French form of the received files.
        {"1234,56", kvb::FrenchFileAmounts(), 1234.56},
        {" 12,5 ", kvb::FrenchFileAmounts(), 12.5},
        {"0", kvb::FrenchFileAmounts(), 0.0},
        {"99999999,99", kvb::FrenchFileAmounts(), 99999999.99},
        {"-12,50", kvb::FrenchFileAmounts(true), -12.5},
        {"-12,50", kvb::FrenchFileAmounts(), std::nullopt},
        {"12O,50", kvb::FrenchFileAmounts(), std::nullopt},
        {"1.000.000,00", kvb::FrenchFileAmounts(), std::nullopt},
        {"1 000,00", kvb::FrenchFileAmounts(), 1000.0},
        {"1\xe2\x80\xaf""000,5", kvb::FrenchFileAmounts(), 1000.5},
        {"1  000,00", kvb::FrenchFileAmounts(), std::nullopt},
        {"10 00,00", kvb::FrenchFileAmounts(), std::nullopt},
        {"1,5A8", kvb::FrenchFileAmounts(), std::nullopt},
        {"1,5E300", kvb::FrenchFileAmounts(), std::nullopt},
        {"1e3", kvb::FrenchFileAmounts(), std::nullopt},
        {"12,345", kvb::FrenchFileAmounts(), std::nullopt},
        {"12.50", kvb::FrenchFileAmounts(), std::nullopt},
        {"12,", kvb::FrenchFileAmounts(), std::nullopt},
        {",50", kvb::FrenchFileAmounts(), std::nullopt},
        {"", kvb::FrenchFileAmounts(), std::nullopt},
        {"-", kvb::FrenchFileAmounts(true), std::nullopt},
        {"--1", kvb::FrenchFileAmounts(true), std::nullopt},
        {"+1", kvb::FrenchFileAmounts(true), std::nullopt},
        {"NaN", kvb::FrenchFileAmounts(), std::nullopt},
        {"inf", kvb::FrenchFileAmounts(), std::nullopt},
        {"0x10", kvb::FrenchFileAmounts(), std::nullopt},
        {"12 D", kvb::FrenchFileAmounts(), std::nullopt},
        {"100000000,00", kvb::FrenchFileAmounts(), std::nullopt},
        {"12345678901234567890123", kvb::FrenchFileAmounts(), std::nullopt},
        {"-12345678901234567890123", kvb::FrenchFileAmounts(true), std::nullopt},
        {"\xd9\xa1\xd9\xa2", kvb::FrenchFileAmounts(), std::nullopt}, // Arabic-Indic digits
        {"1\xc2\xa0""000", kvb::FrenchFileAmounts(), 1000.0},
        {"1\xc2\xa0""000", rates, std::nullopt},
        // Files with a thousands separator of their own.
        {"1,234.56", payroll, 1234.56},
        {"1234.5", payroll, 1234.5},
        {"12,345,67", payroll, std::nullopt},
        {"1,23.00", payroll, std::nullopt},
        {"1 234,56", blanks, 1234.56},
        {"1\xc2\xa0""234.56", blanks, 1234.56},
        {"1  234,56", blanks, std::nullopt},
        // A rate of the tariff: three decimals, at most a hundred.
        {"3,945", rates, 3.945},
        {"3,9451", rates, std::nullopt},
        {"100,001", rates, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<double> read = kvb::ReadImportAmount(QString::fromUtf8(c.text), c.format);
        ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.text;
        if (read)
            EXPECT_DOUBLE_EQ(*read, *c.expected) << c.text;
    }
}

TEST(RefusedAmountText, NamesTheFileTheLineAndTheText)
{
    EXPECT_EQ(kvb::RefusedAmountText(QStringLiteral("EXTRAIT.TXT"), 7, QStringLiteral(" 12O,50 ")),
              QStringLiteral("Le montant « 12O,50 » de la ligne 7 du fichier EXTRAIT.TXT n'est pas un montant valide."));
    EXPECT_EQ(kvb::RefusedAmountText(QStringLiteral("VRT-AO.XML"), 3, QStringLiteral("10\n,0\x01")),
              QStringLiteral("Le montant « 10\\x0a,0\\x01 » de la ligne 3 du fichier VRT-AO.XML n'est pas un montant valide."));
}
