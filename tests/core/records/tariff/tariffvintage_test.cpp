/*
 * Checks how the decree option and the deed date decide the tariff vintage, where 0 is the decree
 * of 1978, 1 that of 2016 and 2 that of 2020, and how the decrees are named and offered as
 * choices. An explicit option decides alone; option 0 goes by the deed date, or by the accounting
 * date preference when there is none. The Tariff2020On setting can withhold the 2020 tariff, both
 * from the calculation and from the list. A last test covers the reading of FICCSN texts.
 */
#include "core/records/declarations/ficcsntext.h"
#include "core/records/tariff/tariffvintage.h"
#include "core/settings/globalsettings.h"
#include "platform/vb/variant/error.h"
#include "tests/core/maindbfixture.h"

namespace {

class TariffVintageTest : public kvbtest::MainDbTest {
protected:
    // Tests here switch Tariff2020On off in the global settings, which outlive the fixture;
    // without this reset the next test would start with the 2020 tariff disabled.
    void TearDown() override
    {
        kvb::ResetGlobalSettings();
        MainDbTest::TearDown();
    }
};

// Option numbers are not vintages: 1 gives 1, but 2 gives 0 and 3 gives 2. Under option 0 the
// changes fall on 01/05/2016 and 01/01/2021, each day belonging to the new tariff. The case
// without a date gives 2 because of the accounting date set here, 31/12/2022.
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
    EXPECT_EQ(kvb::GetMillesimeSuivantDate(0, QString()), 1);
    // With the switch off, a deed of 2023 stays at vintage 1 instead of 2.
    kvb::Settings().Tariff2020On = false;
    EXPECT_EQ(kvb::GetMillesimeSuivantDate(0, QStringLiteral("01/06/2023")), 1);
}

// The bound here is 01/03/2016, two months before the vintage changes. An empty or impossible date
// counts as the new tariff, and the options again override the date.
TEST_F(TariffVintageTest, NewTariffTestHasItsOwnBound)
{
    const struct {
        int option;
        const char* deed;
        bool newTariff;
    } cases[] = {
        {1, "01/01/2010", true},  {3, "01/01/2010", true},  {2, "01/01/2022", false}, {0, "29/02/2016", false},
        {0, "01/03/2016", true},  {0, "15/03/2016", true},  {0, "", true},            {0, "32/13/2016", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::IsNouveauTarif(c.option, QString::fromLatin1(c.deed)), c.newTariff) << c.option << " " << c.deed;
    // 15/03/2016 is after the new tariff's bound yet under the 1978 decree for the regime.
    EXPECT_EQ(kvb::GetMillesimeSuivantDate(0, QStringLiteral("15/03/2016")), 0);
}

TEST_F(TariffVintageTest, DecreeLabelsAndChoices)
{
    const struct {
        int millesime;
        const char* label;
        const char* dated;
    } cases[] = {
        {0, "décret du 8 mars 1978", "décret du 08/03/1978"},
        {1, "décret du 26 février 2016", "décret du 26/02/2016"},
        {2, "décret du 28 février 2020", "décret du 28/02/2020"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::GetLibDecretSuivantMillesime(c.millesime, false), QString::fromUtf8(c.label));
        EXPECT_EQ(kvb::GetLibDecretSuivantMillesime(c.millesime, true), QString::fromUtf8(c.dated));
    }
    try {
        kvb::GetLibDecretSuivantMillesime(3, false);
        ADD_FAILURE() << "no error raised";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.description(), u"GetLibDecretSuivantMillesime : millesime non valide"_qs);
    }
    // The wording by prefix starts with a capital, unlike the one by vintage, so the two are not
    // interchangeable in a sentence.
    EXPECT_EQ(kvb::GetLibDecretSuivantPrefixe(u"D2016_"_qs), u"Décret du 26/02/2016"_qs);
    EXPECT_EQ(kvb::GetLibDecretSuivantPrefixe(u"D2020_"_qs), u"Décret du 28/02/2020"_qs);

    // Flattens the choices to "option:text" joined by bars, so that one comparison covers numbers,
    // wording and order.
    const auto texts = [](const QList<kvb::DecretChoice>& choices) {
        QStringList rows;
        for (const kvb::DecretChoice& choice : choices)
            rows << QString::number(choice.option) + u':' + choice.text;
        return rows.join(u'|');
    };
    // The order is that of the list, not of the numbers: 0, 3, 1, 2. Code that maps a list
    // position to a decree must go through the option field.
    const QString all = u"0:automatique, en fonction de la date de l'acte|3:décret du 28 février 2020|"
                        "1:décret du 26 février 2016|2:décret du 8 mars 1978, modifié"_qs;
    EXPECT_EQ(texts(kvb::DecretChoices(true, false)), all);
    kvb::Settings().Tariff2020On = false;
    // With the switch off, the first argument decides: false still offers the 2020 decree, true
    // drops it.
    EXPECT_EQ(texts(kvb::DecretChoices(false, false)), all);
    EXPECT_EQ(texts(kvb::DecretChoices(true, false)),
              u"0:automatique, en fonction de la date de l'acte|1:décret du 26 février 2016|2:décret du 8 mars 1978, modifié"_qs);
    // The switch is still off, yet option 3 is back: a true second argument offers it regardless,
    // besides speaking of the project instead of the deed.
    EXPECT_EQ(texts(kvb::DecretChoices(true, true)), QString(all).replace(u"de l'acte"_qs, u"du projet"_qs));
}

TEST_F(TariffVintageTest, FicCsnTextReadsTheCellOrNothing)
{
    db.Execute("CREATE TABLE FICCSN (NUM COUNTER, LCODE TEXT(6), TEXTE TEXT(50), TYPE SHORT)");
    db.Execute("INSERT INTO FICCSN (LCODE, TEXTE, TYPE) VALUES ('L22', '1', 1)");
    // L23 has a row with a null text and L24 no row; both read as an empty string, so a caller
    // cannot tell them apart.
    db.Execute("INSERT INTO FICCSN (LCODE, TYPE) VALUES ('L23', 1)");
    EXPECT_EQ(kvb::GetFicCsnText(QStringLiteral("L22")), QStringLiteral("1"));
    EXPECT_EQ(kvb::GetFicCsnText(QStringLiteral("L23")), QString());
    EXPECT_EQ(kvb::GetFicCsnText(QStringLiteral("L24")), QString());
}

} // namespace
