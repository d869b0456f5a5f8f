/*
 * Translates between country names, ISO codes and INSEE codes on three rows of the postcode
 * database prepared by the fixture. An unknown value and an unavailable database both give empty
 * text, so a caller cannot tell them apart.
 */
#include "core/places/payscodes.h"
#include "tests/core/postcodedbfixture.h"

namespace {

class PaysCodesTest : public kvbtest::PostcodeDbTest {
protected:
    void SetUp() override
    {
        kvbtest::PostcodeDbTest::SetUp();
        AddCountries({{"ALLEMAGNE", "DE", "99109"}, {"COTE D'IVOIRE", "CI", "99326"}, {"ROYAUME-UNI", "GB", "99132"}});
    }
};

TEST_F(PaysCodesTest, TheIsoCodeComesFromTheExactName)
{
    // Case and accents do not count, but the rest must match: a bracketed remark or a wildcard
    // finds nothing.
    EXPECT_EQ(kvb::GetPaysIso(QStringLiteral("ALLEMAGNE")), QStringLiteral("DE"));
    EXPECT_EQ(kvb::GetPaysIso(QStringLiteral("Côte d'Ivoire")), QStringLiteral("CI"));
    EXPECT_EQ(kvb::GetPaysIso(QStringLiteral("ALLEMAGNE [RFA]")), QString());
    EXPECT_EQ(kvb::GetPaysIso(QStringLiteral("ALLEM*")), QString());
    EXPECT_EQ(kvb::GetPaysIso(QString()), QString());
}

TEST_F(PaysCodesTest, TheNameComesFromTheInseeCode)
{
    EXPECT_EQ(kvb::GetPaysFromInsee(QStringLiteral("99132")), QStringLiteral("ROYAUME-UNI"));
    EXPECT_EQ(kvb::GetPaysFromInsee(QStringLiteral("99326")), QStringLiteral("COTE D'IVOIRE"));
    EXPECT_EQ(kvb::GetPaysFromInsee(QStringLiteral("99999")), QString());
    // The quotes must stay part of the value; read as query text, they would make the condition
    // true.
    EXPECT_EQ(kvb::GetPaysFromInsee(QStringLiteral("' OR ''='")), QString());
}

TEST_F(PaysCodesTest, AClosedPostcodeDatabaseKnowsNoCountry)
{
    // Two states are covered: a database installed but closed, then none at all.
    cp.Close();
    EXPECT_EQ(kvb::GetPaysIso(QStringLiteral("ALLEMAGNE")), QString());
    kvb::SetPostcodeDb({});
    EXPECT_EQ(kvb::GetPaysFromInsee(QStringLiteral("99109")), QString());
}

} // namespace
