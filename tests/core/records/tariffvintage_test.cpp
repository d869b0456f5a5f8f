/*
 * Checks the choice of tariff vintage from the decree option, the deed date, the accounting date
 * preference and the Tariff2020On setting, and the reading of a FICCSN text by its code. Each test
 * writes the preference or table it needs into the fixture's database before calling the routine.
 */
#include "core/records/ficcsntext.h"
#include "core/records/tariffvintage.h"
#include "core/settings/globalsettings.h"
#include "tests/core/maindbfixture.h"

namespace {

class TariffVintageTest : public kvbtest::MainDbTest {
protected:
    void TearDown() override
    {
        // Puts Tariff2020On back after the test that turns it off, as the settings are global.
        kvb::ResetGlobalSettings();
        MainDbTest::TearDown();
    }
};

// The first three cases carry an option that overrides the date: a deed of 2022 under option 2
// still gives 0. The others pair the days on either side of each change.
TEST_F(TariffVintageTest, DecreeOptionAndDeedDateGiveTheTariff)
{
    PutPref(db, kvb::Pref::DateComptable, QStringLiteral("31/12/2022"));
    const struct {
        int option;
        const char* deed;
        int vintage;
    } cases[] = {
        {1, "01/01/2010", 1}, {2, "01/01/2022", 0}, {3, "", 2},          {0, "30/04/2016", 0},
        {0, "01/05/2016", 1}, {0, "31/12/2020", 1}, {0, "01/01/2021", 2}, {0, "", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::GetMillesimeSuivantDate(c.option, QString::fromLatin1(c.deed)), c.vintage) << c.option << " " << c.deed;
}

TEST_F(TariffVintageTest, WithoutTheSwitchOrDeedDateThe2016TariffHolds)
{
    PutPref(db, kvb::Pref::DateComptable, QStringLiteral("31/12/2019"));
    // With neither option nor deed date, the accounting date of 2019 decides and falls in the 2016
    // tariff.
    EXPECT_EQ(kvb::GetMillesimeSuivantDate(0, QString()), 1);
    kvb::Settings().Tariff2020On = false;
    EXPECT_EQ(kvb::GetMillesimeSuivantDate(0, QStringLiteral("01/06/2023")), 1);
}

TEST_F(TariffVintageTest, FicCsnTextReadsTheCellOrNothing)
{
    db.Execute("CREATE TABLE FICCSN (NUM COUNTER, LCODE TEXT(6), TEXTE TEXT(50), TYPE SHORT)");
    db.Execute("INSERT INTO FICCSN (LCODE, TEXTE, TYPE) VALUES ('L22', '1', 1)");
    db.Execute("INSERT INTO FICCSN (LCODE, TYPE) VALUES ('L23', 1)");
    EXPECT_EQ(kvb::GetFicCsnText(QStringLiteral("L22")), QStringLiteral("1"));
    EXPECT_EQ(kvb::GetFicCsnText(QStringLiteral("L23")), QString());
    EXPECT_EQ(kvb::GetFicCsnText(QStringLiteral("L24")), QString());
}

} // namespace
