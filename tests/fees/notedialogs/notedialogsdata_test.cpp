// The side dialogs' answers that read the year's data: the registries and the VAT month, the sale
// panel of table-5 articles, and the participation coefficients.
#include "core/records/tariffarticlelists.h"
#include "fees/notedialogs/participationchecks.h"
#include "fees/notedialogs/registrycombos.h"
#include "fees/notedialogs/salepanel.h"
#include "tests/fees/tariff/tariffschemafixture.h"

namespace {

class NoteDialogsDataTest : public kvbtest::TariffSchemaTest {
protected:
    void SetUp() override
    {
        TariffSchemaTest::SetUp();
        db.Execute("DELETE FROM CPT");
    }

    void Account(const char* number, const char* title, const char* classe = "")
    {
        db.Execute("INSERT INTO CPT (NCPT, CLASSE, TYPE, JL, LIB, DEBIT, CREDIT) VALUES (?, ?, 0, '', ?, 0, 0)",
                   {QString::fromLatin1(number), QString::fromLatin1(classe), QString::fromUtf8(title)});
    }
};

TEST_F(NoteDialogsDataTest, RegistriesWithoutTheCapitalGainsAccountAndTheDefaultOneSelected)
{
    Account("44220001", "HYP. LYON 1");
    Account("44220002", "CONSERVATION HYPOTHEQUES VIENNE");
    Account("44229000", "IMPOT PLUS VALUE");
    Account("44230000", "AUTRE");
    Account("44220003", "HYP. CLASSE", "4112");
    kvb::WritePref(kvb::Pref(209), QStringLiteral("44229000"));
    kvb::RegistryChoice choice = kvb::HypoRegistryItems();
    EXPECT_EQ(choice.items, (QStringList{"0001 - LYON 1", "0002 - CONSERVATION VIENNE"}));
    EXPECT_EQ(choice.selected, 0);
    kvb::WritePref(kvb::Pref(216), QStringLiteral("0002"));
    EXPECT_EQ(kvb::HypoRegistryItems().selected, 1);
}

TEST_F(NoteDialogsDataTest, VatMonthItems)
{
    EXPECT_EQ(kvb::MoisTvaItems(), (QStringList{"0 - Pair", "1 - Impair"}));
}

TEST_F(NoteDialogsDataTest, SalePanelOnlyForATable5SaleUnderTheNewTariff)
{
    Article({.number = 40, .reference = "A. 444-91", .lib = "Vente", .tab5 = "58"});
    Article({.number = 41, .reference = "A. 444-100", .lib = "Prêt"});
    kvb::DropArticleLists();
    EXPECT_EQ(kvb::SalePanelCaption(true, "70620100", "40"), QStringLiteral("Vente immobilière (n°58 du tableau 5)"));
    EXPECT_TRUE(kvb::SalePanelCaption(true, "70620100", "41").isEmpty());
    EXPECT_TRUE(kvb::SalePanelCaption(true, "70620200", "40").isEmpty());
    EXPECT_TRUE(kvb::SalePanelCaption(false, "70620100", "40").isEmpty());
}

TEST_F(NoteDialogsDataTest, ParticipationCoefficientsAndTheirMessages)
{
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"1", true}, {"100%", true}, {"0.5", true}, {"1/3", true}, {"50%", true}, {"", true}, {"  ", true},
        {"0", false}, {"1.5", false}, {"150%", false}, {"-1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::IsParticipationCoefficientValid(QString::fromLatin1(c.text)), c.valid) << c.text;

    const QList<bool> enabled(9, true);
    // The account and the object take no part; the first bad coefficient stops the check.
    kvb::ParticipationVerdict v = kvb::CheckParticipation({"acct", "", "", "", "", "", "0.5", "", ""}, enabled);
    EXPECT_TRUE(v.accepted());
    v = kvb::CheckParticipation({"", "1.5", "", "0", "", "", "", "", "objet"}, enabled);
    EXPECT_EQ(v.box, 1);
    EXPECT_EQ(v.message, QString::fromUtf8(kvb::kParticipationRefusal));
    v = kvb::CheckParticipation({"", "", "", "", "", "", "", "", "objet"}, enabled);
    EXPECT_EQ(v.box, -1);
    EXPECT_EQ(v.message, QString::fromUtf8(kvb::kParticipationMissing));
    QList<bool> firstOff = enabled;
    firstOff[1] = false;
    EXPECT_TRUE(kvb::CheckParticipation({"", "1.5", "1", "", "", "", "", "", ""}, firstOff).accepted());
}

} // namespace
