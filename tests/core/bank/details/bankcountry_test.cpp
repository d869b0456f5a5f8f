#include "core/bank/details/bankcountry.h"
#include "tests/support/temptree.h"

#include <gtest/gtest.h>

TEST(BicMatchesCountry, TheBicsCountryAgainstTheBeneficiarys)
{
    const struct {
        const char* country;
        const char* bic;
        bool matches;
    } cases[] = {
        {"FRANCE [FR]", "BNPAFRPP", true},
        {"FRANCE [FR]", "BNPAFRPPXXX", true},
        {"ALLEMAGNE [DE]", "DEUTDEFF", true},
        {"ALLEMAGNE [DE]", "BNPAFRPP", false},
        {"FRANCE [FR]", "DEUTDEFF", false},
        {"ROYAUME-UNI [GB]", "DEUTDEFF", true}, // a British beneficiary takes any BIC
        {"ROYAUME-UNI [GB]", "", true},
        {"FRANCE [FR]", "BNPARERX", true}, // overseas territories count as France
        {"FRANCE [FR]", "CEPAGPGP", true},
        {"FRANCE [FR]", "CMCIMCM1", true},
        {"MONACO [MC]", "CMCIMCM1", true},
        {"ALLEMAGNE [DE]", "BNPARERX", false},
        {"FRANCE [FR]", "BNPA RE RX", true}, // typed with blanks
        {"FRANCE [FR]", "bnpafrpp", true},
        {"FRANCE [FR]", "BNP", true}, // too short to name a country: taken as French
        {"ALLEMAGNE [DE]", "BNP", false},
        {"FRANCE", "BNPAFRPP", false}, // no code in brackets
        {"", "BNPAFRPP", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::BicMatchesCountry(QString::fromUtf8(c.country), QString::fromUtf8(c.bic)), c.matches)
            << c.country << " / " << c.bic;
    }
}

namespace {

class IsEdiCountryTest : public kvbtest::TempTreeTest {
protected:
    void TearDown() override
    {
        kvb::SetEdiCountriesIni(QString());
        kvbtest::TempTreeTest::TearDown();
    }

    void writeIni(const QByteArray& text)
    {
        makeFile(QStringLiteral("dll/WexEdiCdc.ini"), text);
        kvb::SetEdiCountriesIni(path(QStringLiteral("dll/WexEdiCdc.ini")));
    }
};

TEST_F(IsEdiCountryTest, CountriesListedByTheComponent)
{
    writeIni("[PAYS]\r\nCOUNT=4\r\nITEM1=ALLEMAGNE [DE]\r\nITEM2=Belgique [be]\r\nITEM3=SUISSE\r\n"
             "ITEM4=ESPAGNE [ES]\r\nITEM5=ITALIE [IT]\r\n");
    const struct {
        const char* code;
        bool accepted;
    } cases[] = {
        {"FR", true}, {"fr", true}, {"DE", true}, {"de", true}, {"BE", true}, {"ES", true},
        {"IT", false}, // listed past COUNT
        {"CH", false}, {"SUISSE", false}, {"E]", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::IsEdiCountry(QString::fromUtf8(c.code)), c.accepted) << c.code;
}

TEST_F(IsEdiCountryTest, WithoutTheComponentOnlyFranceIsAccepted)
{
    EXPECT_TRUE(kvb::IsEdiCountry(QStringLiteral("FR")));
    EXPECT_FALSE(kvb::IsEdiCountry(QStringLiteral("DE")));
    kvb::SetEdiCountriesIni(path(QStringLiteral("missing/WexEdiCdc.ini")));
    EXPECT_TRUE(kvb::IsEdiCountry(QStringLiteral("FR")));
    EXPECT_FALSE(kvb::IsEdiCountry(QStringLiteral("DE")));
}

TEST_F(IsEdiCountryTest, TheListIsReadOnceUntilTheComponentMoves)
{
    writeIni("[PAYS]\r\nCOUNT=1\r\nITEM1=ALLEMAGNE [DE]\r\n");
    EXPECT_TRUE(kvb::IsEdiCountry(QStringLiteral("DE")));
    makeFile(QStringLiteral("dll/WexEdiCdc.ini"), "[PAYS]\r\nCOUNT=1\r\nITEM1=ITALIE [IT]\r\n");
    EXPECT_TRUE(kvb::IsEdiCountry(QStringLiteral("DE")));
    EXPECT_FALSE(kvb::IsEdiCountry(QStringLiteral("IT")));
    kvb::SetEdiCountriesIni(path(QStringLiteral("dll/WexEdiCdc.ini")));
    EXPECT_TRUE(kvb::IsEdiCountry(QStringLiteral("IT")));
    EXPECT_FALSE(kvb::IsEdiCountry(QStringLiteral("DE")));
}

TEST_F(IsEdiCountryTest, TheItemsAsTheAccountWindowsListThem)
{
    EXPECT_TRUE(kvb::EdiCountryItems().isEmpty());
    writeIni("[PAYS]\r\nCOUNT=2\r\nITEM1=Allemagne [DE]\r\nITEM2=ITALIE [IT]\r\n");
    EXPECT_EQ(kvb::EdiCountryItems(), QStringList({"ALLEMAGNE [DE]", "ITALIE [IT]"}));
}

} // namespace
