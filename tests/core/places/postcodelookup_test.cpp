/*
 * Exercises two lookups on the commune table: the INSEE code of a postcode and name, and the
 * distribution office of a postcode. Both start from the rows of the postcode. When it has none, a
 * name with CEDEX is cut down to its town; the code is then sought in the department, and the
 * office falls back on the town's own name. The code lookup answers empty text when nothing fits,
 * while the office lookup hands back the name it was given.
 */
#include "core/places/postcodelookup.h"
#include "tests/core/postcodedbfixture.h"

namespace {

class PostcodeLookupTest : public kvbtest::PostcodeDbTest {
protected:
    void SetUp() override
    {
        kvbtest::PostcodeDbTest::SetUp();
        // Each row is postcode, commune, INSEE code and office. 35400 has one commune and 13100
        // has three; 38421 appears under two postcodes; plain PARIS is a commune name only under
        // 75002; the office of LYON 01 is empty.
        AddCommunes({
            {"35400", "SAINT-MALO", "35288", "SAINT MALO"},
            {"13100", "AIX-EN-PROVENCE", "13001", "AIX EN PROVENCE"},
            {"13100", "BEAURECUEIL", "13012", "BEAURECUEIL"},
            {"13100", "LE THOLONET", "13109", "LE THOLONET"},
            {"75001", "PARIS 01", "75101", "PARIS"},
            {"75002", "PARIS", "75056", "PARIS"},
            {"75003", "PARIS 03", "75103", "PARIS"},
            {"69001", "LYON 01", "69381", ""},
            {"69002", "LYON 02", "69382", "LYON"},
            {"38000", "SAINT-MARTIN D'HERES", "38421", "ST MARTIN D HERES"},
            {"38400", "SAINT-MARTIN D'HERES", "38421", "ST MARTIN D HERES"},
            {"38400", "GRENOBLE", "38185", "GRENOBLE"},
        });
    }
};

TEST_F(PostcodeLookupTest, APostcodeOfOneCommuneAnswersWhateverTheName)
{
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("35400"), QStringLiteral("SAINT MALO")), QStringLiteral("35288"));
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("35400"), QStringLiteral("ATLANTIDE")), QStringLiteral("35288"));
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("35400"), QString()), QStringLiteral("35288"));
}

TEST_F(PostcodeLookupTest, SeveralCommunesAreToldApartByTheName)
{
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("13100"), QStringLiteral(" beaurecueil ")), QStringLiteral("13012"));
    // The beginning of a name is enough when it fits one commune of the postcode.
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("13100"), QStringLiteral("LE THOL")), QStringLiteral("13109"));
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("13100"), QStringLiteral("AIX EN PROVENCE")), QStringLiteral("13001"));
    // A name that fits none of the three gives nothing, rather than the first row.
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("13100"), QStringLiteral("MARSEILLE")), QString());
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("38400"), QStringLiteral("SAINT-MARTIN D'HERES")), QStringLiteral("38421"));
}

TEST_F(PostcodeLookupTest, ACedexNameIsLookedForByItsTownInTheDepartment)
{
    // No row of 75008: PARIS of the department answers.
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("75008"), QStringLiteral("PARIS CEDEX 08")), QStringLiteral("75056"));
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("13090"), QStringLiteral("Aix en Provence Cedex 2")), QStringLiteral("13001"));
    // Two rows of department 38 bear this name, but both carry 38421, so the answer is not in
    // doubt.
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("38042"), QStringLiteral("SAINT-MARTIN D'HERES CEDEX")), QStringLiteral("38421"));
    // This spelling is that of the office column, not of the commune, and finds nothing.
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("38042"), QStringLiteral("ST MARTIN D HERES CEDEX")), QString());
    // The search stays in the department of the postcode: no row begins with 14.
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("14000"), QStringLiteral("PARIS CEDEX 08")), QString());
    // Without CEDEX in the name there is no search in the department.
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("75008"), QStringLiteral("PARIS")), QString());
}

TEST_F(PostcodeLookupTest, TheDistributionOfficeOfAPostcode)
{
    // The name does not choose here: BEAURECUEIL has its own row under 13100, yet the office of
    // another row answers.
    EXPECT_EQ(kvb::GetBureauDistrib(QStringLiteral("13100"), QStringLiteral("BEAURECUEIL")), QStringLiteral("AIX EN PROVENCE"));
    EXPECT_EQ(kvb::GetBureauDistrib(QStringLiteral("75003"), QString()), QStringLiteral("PARIS"));
    // 38000 has a row, so its office answers and the name is not needed.
    EXPECT_EQ(kvb::GetBureauDistrib(QStringLiteral("38000"), QStringLiteral("CEDEX")), QStringLiteral("ST MARTIN D HERES"));
}

TEST_F(PostcodeLookupTest, TheDistributionOfficeOfACedexFallsBackOnTheTown)
{
    // 69431 has no row. Without "CEDEX 03" the name is LYON 02, whose row gives the office LYON.
    EXPECT_EQ(kvb::GetBureauDistrib(QStringLiteral("69431"), QStringLiteral("LYON 02 CEDEX 03")), QStringLiteral("LYON"));
    // A row without an office does not answer: the town does.
    EXPECT_EQ(kvb::GetBureauDistrib(QStringLiteral("69431"), QStringLiteral("LYON 01 CEDEX")), QStringLiteral("LYON 01"));
    EXPECT_EQ(kvb::GetBureauDistrib(QStringLiteral("69431"), QStringLiteral(" LYON cedex 03")), QStringLiteral("LYON"));
    // With neither a row nor a CEDEX, the name comes back trimmed.
    EXPECT_EQ(kvb::GetBureauDistrib(QStringLiteral("69431"), QStringLiteral(" VILLEURBANNE ")), QStringLiteral("VILLEURBANNE"));
    EXPECT_EQ(kvb::GetBureauDistrib(QString(), QString()), QString());
}

TEST_F(PostcodeLookupTest, AClosedPostcodeDatabaseFindsNoCommune)
{
    cp.Close();
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("35400"), QStringLiteral("SAINT MALO")), QString());
    // No row can be read, but the town is still taken out of the name.
    EXPECT_EQ(kvb::GetBureauDistrib(QStringLiteral("35400"), QStringLiteral("SAINT MALO CEDEX")), QStringLiteral("SAINT MALO"));
}

} // namespace
