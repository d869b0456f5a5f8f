/*
 * Runs the euro initialisation of the tariff variables twice over a table holding two old scales,
 * then checks the values by date and the number of rows. The second run must change nothing, since
 * a repeated insert would show as a count of 2.
 */
#include "core/records/tariff/tariffeurodefaults.h"

#include "core/records/tariff/tariffvariables.h"
#include "tests/core/tariffdbfixture.h"

namespace {

class TariffEuroDefaultsTest : public kvbtest::TariffDbTest {
protected:
    // Counts the rows of a name whatever their dates; GetVarTaxeValue returns a single value and
    // would hide a duplicate.
    int Rows(const char* name)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT COUNT(*) AS N FROM VARTAXE WHERE NOMVAR=?", platform::db::dbOpenSnapshot,
                                                      {QString::fromLatin1(name)});
        return platform::CLng(rs.Value(u"N"));
    }
};

// Only the first row of a scale takes the euro value, its date kept; a scale without row gets one.
TEST_F(TariffEuroDefaultsTest, TheScalesTakeTheirEuroValuesAndTimIsAddedOnce)
{
    Variable("S1", "S;.05;20000;.033", "01/01/1990");
    Variable("NEGO", "S;.05;300000;.025", "");
    kvb::InitVarTaxeEuro();
    kvb::InitVarTaxeEuro();
    EXPECT_EQ(kvb::GetVarTaxeValue(QStringLiteral("S1"), QStringLiteral("01/01/2002")), QStringLiteral("S;.05;3050;.033;6100;.0165;16770;.00825"));
    EXPECT_EQ(kvb::GetVarTaxeValue(QStringLiteral("NEGO"), QStringLiteral("01/01/2002")), QStringLiteral("S;.05;45735;.025"));
    EXPECT_EQ(kvb::GetVarTaxeValue(QStringLiteral("SPB"), QStringLiteral("01/01/2002")), QStringLiteral("S;1;1;0;7622;1;7622;0;18294;1;18294;0"));
    EXPECT_EQ(Rows("S1"), 1);
    // S3 had no row before, so this one was added by the first run and not again by the second.
    EXPECT_EQ(Rows("S3"), 1);
    EXPECT_EQ(Rows("TIM"), 1);
    EXPECT_EQ(kvb::GetVarTaxeValue(QStringLiteral("TIM"), QStringLiteral("01/01/2002")), QStringLiteral("3"));
    // Empty on the last day of 2001 and 3 on the next day: together these pin the date of the
    // added TIM row to 01/01/2002.
    EXPECT_EQ(kvb::GetVarTaxeValue(QStringLiteral("TIM"), QStringLiteral("31/12/2001")), QString());
}

} // namespace
