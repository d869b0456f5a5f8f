#include "schema/tariffbuild/tarifftexts.h"

#include <gtest/gtest.h>

namespace {

TEST(TariffTextsTest, TheSortKeyPadsTheArticleNumber)
{
    const struct {
        const char* reference;
        const char* ordre;
    } cases[] = {
        {"A. 444-95 12", "A. 444-095 012"},
        {"A. 444-96 3", "A. 444-096 003"},
        {"A. 444-171", "A. 444-171 "},
        {"A. 444-148 1 / T146", "A. 444-148 1 / T146 "},
        {"A. 444-XXX prop.", "A. 444-XXX prop. "},
        {"A. 444-7 2", "A. 444-007 2 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::TariffOrdre(QString::fromUtf8(c.reference)), QString::fromUtf8(c.ordre)) << c.reference;
}

TEST(TariffTextsTest, AScaleEndsAtItsOpenBracket)
{
    // limit, rate of brackets 1 to 4 in columns 3 to 10
    EXPECT_EQ(kvb::TariffScale(QStringLiteral("A;1;6500;3,945;17000;1,627;60000;1,085;;0,814"), false),
              QStringLiteral("S;3.945;6500;1.627;17000;1.085;60000;0.814;"));
    EXPECT_EQ(kvb::TariffScale(QStringLiteral("A;1;;0"), false), QString());
    // The 2020 files give an open third bracket its rate in column 10.
    EXPECT_EQ(kvb::TariffScale(QStringLiteral("A;1;6500;3,87;17000;1,596;;9;;0,799"), true), QStringLiteral("S;3.87;6500;1.596;17000;0.799;"));
    EXPECT_EQ(kvb::TariffScale(QStringLiteral("A;1;6500;3,87;17000;1,596;;9;;0,799"), false), QStringLiteral("S;3.87;6500;1.596;17000;9;"));
}

TEST(TariffTextsTest, BaseRemarksGiveTheUpperBoundOfTheirRange)
{
    QString kept;
    EXPECT_EQ(kvb::AssietteThreshold(QStringLiteral("Assiette inférieure à 6500"), kept), QStringLiteral("6500"));
    EXPECT_EQ(kvb::AssietteThreshold(QStringLiteral("Assiette supérieure à 6500 et inférieure à 17000"), kept), QStringLiteral("17000"));
    EXPECT_EQ(kvb::AssietteThreshold(QStringLiteral("Assiette supérieure à 17000"), kept), QString());
    EXPECT_EQ(kvb::AssietteThreshold(QStringLiteral("ASSIETTE jusqu'à 8000 €"), kept), QStringLiteral("8000"));
}

} // namespace
