// The side dialogs' answers that read the year's data: the sale panel of table-5 articles, and the
// participation coefficients.
#include "core/records/tariff/tariffarticlelists.h"
#include "fees/notedialogs/participationchecks.h"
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
};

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
