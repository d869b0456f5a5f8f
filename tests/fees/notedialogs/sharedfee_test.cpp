// The shared emolument's checks and amounts, on the tariff of the deed date.
#include "fees/notedialogs/sharedfee.h"
#include "tests/fees/note/feenotefixture.h"

namespace {

using kvb::SharedFeeForm;

class SharedFeeTest : public kvbtest::FeeNoteTest {
protected:
    // A sale of 200 000 under the 2016 tariff: 893,81 + 140 000 x 0,814 % = 2 033,41.
    static SharedFeeForm Sale(const char* percentage, kvb::SharedFeeArticleFinder finder = {})
    {
        SharedFeeForm form(1, QStringLiteral("15/06/2022"), std::move(finder));
        form.fields.nature = QStringLiteral("VENTE");
        form.fields.base = QStringLiteral("200000");
        form.fields.series = QStringLiteral("A. 444-91");
        form.fields.coefficient = QStringLiteral("40");
        form.fields.percentage = QString::fromLatin1(percentage);
        return form;
    }
};

TEST_F(SharedFeeTest, ThePercentageAndTheAmountsOfTheDeed)
{
    const struct {
        const char* typed;
        const char* after;
        const char* shared;
        bool message;
    } cases[] = {
        {"25", "25 %", "508,35", false},
        {"25%", "25%", "508,35", false},
        {"0,5", "0,5", "1 016,71", false},
        {"1/4", "1/4", "508,35", false},
        {"150", "", "0,00", true},
    };
    for (const auto& c : cases) {
        SharedFeeForm form = Sale(c.typed);
        const kvb::SharedFeeCheck check = form.Check(QStringLiteral("PRCPART"));
        EXPECT_TRUE(check.passed);
        EXPECT_EQ(check.message.isEmpty(), !c.message) << c.typed;
        if (c.message)
            EXPECT_EQ(check.message, QStringLiteral("Le pourcentage de participation doit être compris entre 0 et 100 !"));
        EXPECT_EQ(form.fields.percentage, QString::fromLatin1(c.after)) << c.typed;
        EXPECT_EQ(form.fields.autoFee, QStringLiteral("2 033,41"));
        EXPECT_EQ(form.fields.fee, QStringLiteral("2 033,41"));
        EXPECT_EQ(form.fields.shared, QString::fromUtf8(c.shared)) << c.typed;
    }
}

TEST_F(SharedFeeTest, AFeeOfTheUsersOwnIsSharedInsteadOfTheTariffs)
{
    SharedFeeForm form = Sale("25");
    form.Check(QStringLiteral("ASSPART"));
    EXPECT_EQ(form.fields.base, QStringLiteral("200 000"));
    EXPECT_TRUE(form.fields.feeEnabled);
    EXPECT_EQ(form.FeeKeyTyped(), SharedFeeForm::FeeKey::Ask);
    form.fields.fee = QStringLiteral("3000");
    form.Check(QStringLiteral("EMOLACTE"));
    EXPECT_TRUE(form.fields.ownFee);
    EXPECT_EQ(form.fields.fee, QStringLiteral("3 000,00"));
    form.fields.percentage = QStringLiteral("50");
    form.Check(QStringLiteral("PRCPART"));
    EXPECT_EQ(form.fields.shared, QStringLiteral("1 500,00"));
    // "*" takes the tariff's fee back.
    form.fields.fee = QStringLiteral("*");
    form.Check(QStringLiteral("EMOLACTE"));
    EXPECT_FALSE(form.fields.ownFee);
    EXPECT_EQ(form.fields.shared, QStringLiteral("1 016,71"));
}

TEST_F(SharedFeeTest, TheBaseAndTheNature)
{
    SharedFeeForm form = Sale("25");
    form.fields.base = QStringLiteral("0");
    form.Check(QStringLiteral("ASSPART"));
    EXPECT_TRUE(form.fields.base.isEmpty());
    EXPECT_FALSE(form.fields.feeEnabled);
    EXPECT_EQ(form.FeeKeyTyped(), SharedFeeForm::FeeKey::Dropped);
    form.fields.nature.clear();
    const kvb::SharedFeeCheck check = form.Check(QStringLiteral("LIBPART"));
    EXPECT_FALSE(check.passed);
    EXPECT_EQ(check.message, QStringLiteral("La nature de l'émolument est obligatoire !"));
}

TEST_F(SharedFeeTest, SeriesOfThe1978Decree)
{
    Variable("2S", "S;1;0", "01/01/1990");
    Variable("4S", "12", "01/01/1990");
    const struct {
        const char* typed;
        const char* after;
        bool passed;
        const char* message;
    } cases[] = {
        {"2", "2S", true, ""},
        {"2s", "2S", true, ""},
        {"4S", "4S", false, "La série \"4S\" n'existe pas !"},
        {"9", "9", false, "La série \"9\" n'existe pas !"},
        {"", "", true, ""},
    };
    for (const auto& c : cases) {
        SharedFeeForm form(0, QStringLiteral("15/06/2010"));
        form.fields.base = QStringLiteral("1000");
        form.fields.series = QString::fromLatin1(c.typed);
        const kvb::SharedFeeCheck check = form.Check(QStringLiteral("SERIE"));
        EXPECT_EQ(check.passed, c.passed) << c.typed;
        EXPECT_EQ(check.message, QString::fromUtf8(c.message)) << c.typed;
        EXPECT_EQ(form.fields.series, QString::fromLatin1(c.after)) << c.typed;
    }
}

TEST_F(SharedFeeTest, ReferencesOfTheLaterTariffs)
{
    int searches = 0;
    qint32 answer = 0;
    const auto finder = [&](const QString&) {
        ++searches;
        return answer;
    };
    // The article held matches its reference: no search.
    SharedFeeForm held = Sale("25", finder);
    EXPECT_TRUE(held.Check(QStringLiteral("SERIE")).passed);
    EXPECT_EQ(searches, 0);

    SharedFeeForm shared = Sale("25", finder);
    shared.fields.series = QStringLiteral("a 444-175");
    EXPECT_TRUE(shared.Check(QStringLiteral("SERIE")).passed);
    EXPECT_EQ(shared.fields.series, QStringLiteral("A. 444-175"));
    EXPECT_EQ(shared.fields.coefficient, QStringLiteral("0"));
    EXPECT_EQ(searches, 0);

    SharedFeeForm unknown = Sale("25", finder);
    unknown.fields.series = QStringLiteral("XYZ");
    kvb::SharedFeeCheck check = unknown.Check(QStringLiteral("SERIE"));
    EXPECT_FALSE(check.passed);
    EXPECT_EQ(check.message, QStringLiteral("Cet article n'existe pas ou n'est pas partageable !"));
    EXPECT_TRUE(unknown.fields.series.isEmpty());

    answer = -1;
    SharedFeeForm gaveUp = Sale("25", finder);
    gaveUp.fields.series = QStringLiteral("XYZ");
    EXPECT_TRUE(gaveUp.Check(QStringLiteral("SERIE")).passed);
    EXPECT_TRUE(gaveUp.fields.series.isEmpty());

    // A newly found article is shown before "Ok" takes it.
    answer = 41;
    SharedFeeForm found = Sale("25", finder);
    found.fields.series = QStringLiteral("444-100");
    found.fields.coefficient.clear();
    EXPECT_FALSE(found.Check(QStringLiteral("SERIE")).passed);
    EXPECT_EQ(found.fields.series, QStringLiteral("A. 444-100"));
    EXPECT_EQ(found.fields.coefficient, QStringLiteral("41"));
    EXPECT_TRUE(found.Check(QStringLiteral("SERIE")).passed);
}

} // namespace
