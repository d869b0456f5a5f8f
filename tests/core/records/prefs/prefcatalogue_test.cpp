/*
 * Pins the texts PrefDescription answers for parameter numbers: which are empty, which are
 * repeated, and which begin with the three stars. The texts are compared as they stand, so a
 * corrected spelling or a filled gap shows up here. One entry depends on the program title in the
 * global settings.
 */
#include "core/settings/globalsettings.h"
#include "core/records/prefs/prefcatalogue.h"
#include "tests/support/errornumber.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

class PrefCatalogueTest : public ::testing::Test {
protected:
    // The title test changes settings shared by the whole process, so they are reset after each
    // test.
    void TearDown() override { kvb::ResetGlobalSettings(); }
};

TEST_F(PrefCatalogueTest, NumbersWithoutDescription)
{
    // Both lists are built in rising order, which the comparison needs. The expected gaps are 45,
    // 259 to 299, 394 to 407 and four single numbers, 60 in total.
    QList<int> empty;
    for (int num = 1; num <= 444; ++num) {
        if (kvb::PrefDescription(num).isEmpty())
            empty << num;
    }
    QList<int> expected{45};
    for (int num = 259; num <= 299; ++num)
        expected << num;
    for (int num = 394; num <= 407; ++num)
        expected << num;
    expected << 410 << 411 << 431 << 432;
    EXPECT_EQ(empty, expected);
}

TEST_F(PrefCatalogueTest, DescriptionsAreKeptAsWritten)
{
    const struct {
        int num;
        QString description;
    } cases[] = {
        {1, "*** Intitulé ETUDE"},
        {2, "Date comptable"},
        {39, "Mot de passe 1"},
        {46, "N° version DB"},
        {49, "*** Obligation de centralisation taxe;0=non;1=oui\""},
        {52, "Saisie en majuscules"},
        {156, "Date du basculement"},
        {312, "*** Journal 'Cartes bancaires'"},
        {334, "*** Version CDCNet-EDI"},
        {434, "Alerte TDB - Pas de comptable"},
        {444, "*** DAP - Délai d'envoi DEFINITIF 90 jours"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::PrefDescription(c.num), c.description) << c.num;
}

TEST_F(PrefCatalogueTest, RepeatedTextsStayRepeated)
{
    QMap<QString, int> uses;
    int audited = 0;
    for (int num = 1; num <= 444; ++num) {
        const QString description = kvb::PrefDescription(num);
        ++uses[description];
        // The comparison adds 1 for a description that begins with the stars.
        audited += description.startsWith(QLatin1String("***"));
    }
    EXPECT_EQ(uses.value("Base de page 1 projet"), 3);
    EXPECT_EQ(uses.value("Param décl. TVA"), 10);
    EXPECT_EQ(uses.value("Paramètre DADSU"), 6);
    EXPECT_EQ(audited, 100);
}

TEST_F(PrefCatalogueTest, TheMailAddressEntryNamesTheProgramByItsCurrentTitle)
{
    EXPECT_EQ(kvb::PrefDescription(304), "Adresse e-mail communiquée à WEX Talvo");
    // The title is read at the time of the call: the same number gives another text right after
    // the change.
    kvb::Settings().ProgramTitle = QStringLiteral("WEX");
    EXPECT_EQ(kvb::PrefDescription(304), "Adresse e-mail communiquée à WEX");
}

TEST_F(PrefCatalogueTest, NumbersOutsideTheCatalogueRaise)
{
    // 9 is Visual Basic's error number for a subscript out of range.
    for (int num : {0, -1, 446, 1000})
        EXPECT_EQ(kvbtest::ErrorOf([num] { kvb::PrefDescription(num); }), 9) << num;
}

} // namespace
