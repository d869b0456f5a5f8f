/*
 * Finds a country's INSEE code from a name as it may be typed, with a remark in square brackets
 * after it. Each test gets a fresh PAYS table, installed as the program-wide postcode database and
 * withdrawn before it is closed. Unknown names and an unavailable database both answer empty text.
 */
#include "core/places/paysinsee.h"
#include "core/places/sidedatabases.h"
#include "tests/support/temptree.h"

#include "platform/db/files/database.h"

namespace {

class PaysInseeTest : public kvbtest::TempTreeTest {
protected:
    void SetUp() override
    {
        kvbtest::TempTreeTest::SetUp();
        cp = platform::db::Database::Create(path(QStringLiteral("data/CP.MDB")));
        cp.Execute("CREATE TABLE PAYS (PAYS TEXT(50), ISO TEXT(2), INSEE TEXT(5))");
        cp.Execute("INSERT INTO PAYS (PAYS, ISO, INSEE) VALUES ('ALLEMAGNE', 'DE', '99109')");
        // The doubled quote is SQL for a single one: the row holds COTE D'IVOIRE.
        cp.Execute("INSERT INTO PAYS (PAYS, ISO, INSEE) VALUES ('COTE D''IVOIRE', 'CI', '99326')");
        cp.Execute("INSERT INTO PAYS (PAYS, ISO, INSEE) VALUES ('ROYAUME-UNI', 'GB', '99132')");
        kvb::SetPostcodeDb(cp);
    }

    void TearDown() override
    {
        kvb::SetPostcodeDb({});
        if (cp.IsOpen())
            cp.Close();
        kvbtest::TempTreeTest::TearDown();
    }

    platform::db::Database cp;
};

TEST_F(PaysInseeTest, TheCountryIsFoundWithoutItsRemark)
{
    // The remark and the blanks around the name are dropped, a no-break space included: "
    // ALLEMAGNE [RFA]" is searched as ALLEMAGNE and gives 99109. When the whole text is a remark,
    // no name is left.
    const struct {
        QString name;
        QString insee;
    } cases[] = {
        {QStringLiteral("ALLEMAGNE"), QStringLiteral("99109")},
        {QStringLiteral("allemagne"), QStringLiteral("99109")},
        {QStringLiteral(" ALLEMAGNE [RFA]"), QStringLiteral("99109")},
        {QStringLiteral("ROYAUME-UNI\u00A0[Grande-Bretagne]"), QStringLiteral("99132")},
        {QStringLiteral("COTE D'IVOIRE"), QStringLiteral("99326")},
        {QStringLiteral("[ALLEMAGNE]"), QString()},
        {QStringLiteral("ATLANTIDE"), QString()},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        // Names the failing case, since all of them share one EXPECT line.
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(kvb::GetPaysInsee(c.name), c.insee);
    }
}

TEST_F(PaysInseeTest, WithoutThePostcodeDatabaseNoCountryIsKnown)
{
    cp.Close();
    EXPECT_EQ(kvb::GetPaysInsee(QStringLiteral("ALLEMAGNE")), QString());
    kvb::SetPostcodeDb({});
    EXPECT_EQ(kvb::GetPaysInsee(QStringLiteral("ALLEMAGNE")), QString());
}

} // namespace
