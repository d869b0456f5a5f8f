// The mortgage registries of a fee note's header, a stored code the office no longer has, and the
// VAT month.
#include "core/records/prefs/prefs.h"
#include "fees/note/feenoteinvoices.h"
#include "fees/noteheader/feeregistries.h"
#include "tests/fees/note/feenotefixture.h"

namespace {

class FeeRegistriesTest : public kvbtest::FeeNoteTest {
protected:
    void SetUp() override
    {
        FeeNoteTest::SetUp();
        db.Execute("CREATE TABLE CPT (NUM COUNTER, NCPT TEXT(8), CLASSE TEXT(4), LIB TEXT(40), TYPE SHORT)");
        db.Execute("CREATE INDEX NUM ON CPT(NUM) WITH PRIMARY");
        for (const char* row : {"44220012|HYP. DE LYON 1ER", "44220003|HYPOTHEQUES.MACON", "44220099|CONSERV. EXCLUE",
                                "44230000|AUTRE"})
            db.Execute("INSERT INTO CPT (NCPT, CLASSE, LIB, TYPE) VALUES (?, '', ?, 0)",
                       {QString::fromLatin1(row).section(u'|', 0, 0), QString::fromLatin1(row).section(u'|', 1)});
        PutPref(db, kvb::Pref(209), QStringLiteral("44220099"));
    }
};

TEST_F(FeeRegistriesTest, TheRegistriesAreListedByAccountWithoutTheirHypWord)
{
    const QStringList registries = kvb::FeeMortgageRegistries();
    EXPECT_EQ(registries, QStringList({"0003 - MACON", "0012 - DE LYON 1ER"}));
    EXPECT_EQ(kvb::FeeDefaultRegistry(registries), 0);
    PutPref(db, kvb::Pref(216), QStringLiteral("0012"));
    EXPECT_EQ(kvb::FeeDefaultRegistry(registries), 1);
    EXPECT_EQ(kvb::FeeRegistryOf(registries, QStringLiteral("12")), 1);
    EXPECT_EQ(kvb::FeeRegistryOf(registries, QStringLiteral("0077")), -1);
    EXPECT_EQ(kvb::FeeUnknownRegistry(QStringLiteral("0077")), QStringLiteral("0077 COMPTE INTROUVABLE"));
}

// Parameter 51: 0 the deed date's month, 1 the accounting date's, any other rule leaves the month.
// A project's list takes every type of account and titles it from "HYPO" on, past the first blank.
TEST_F(FeeRegistriesTest, AProjectTitlesItsRegistriesPastTheirHypoWord)
{
    db.Execute("INSERT INTO CPT (NCPT, CLASSE, LIB, TYPE) VALUES ('44220001', '', 'CONSERVATION DES HYPOTHEQUES DE NANTES', 1)");
    db.Execute("INSERT INTO CPT (NCPT, CLASSE, LIB, TYPE) VALUES ('44220002', '', 'GREFFE TRIBUNAL', 0)");
    db.Execute("INSERT INTO CPT (NCPT, CLASSE, LIB, TYPE) VALUES ('44220004', '', 'RENNES', 0)");
    db.Execute("INSERT INTO CPT (NCPT, CLASSE, LIB, TYPE) VALUES ('44220005', '4110', 'HYPO CLIENT', 0)");
    EXPECT_EQ(kvb::ProjectMortgageRegistries(),
              QStringList({"0001 - DE NANTES", "0002 - TRIBUNAL", "0003 - HYPOTHEQUES.MACON", "0004 - RENNES",
                           "0012 - DE LYON 1ER"}));
}

TEST_F(FeeRegistriesTest, TheVatMonthFollowsParameter51)
{
    const struct {
        const char* rule;
        const char* accountingDate;
        const char* deedDate;
        int expected;
    } cases[] = {
        {"0", "15/06/2024", "15/03/2014", 1}, {"0", "15/03/2024", "15/04/2014", 0}, {"0", "15/06/2024", "", -1},
        {"1", "15/06/2024", "15/03/2014", 0}, {"1", "15/07/2024", "", 1},          {"2", "15/07/2024", "15/03/2014", -1},
    };
    for (const auto& c : cases) {
        kvb::WritePref(kvb::Pref::TaxeUtilisationComptesTvaTimbres, QString::fromLatin1(c.rule));
        kvb::WritePref(kvb::Pref::DateComptable, QString::fromLatin1(c.accountingDate));
        EXPECT_EQ(kvb::FeeVatMonth(QString::fromLatin1(c.deedDate)), c.expected) << c.rule << " " << c.deedDate;
    }
}

TEST_F(FeeRegistriesTest, TheAmountBeforeVatIsTheAmountOver1206)
{
    const struct {
        double amount, before;
    } cases[] = {{1206, 1000}, {1206.5, 1000.41}, {0.6, 0.5}, {12.06, 10}};
    for (const auto& c : cases)
        EXPECT_NEAR(kvb::FeeAmountBeforeVat(c.amount), c.before, 0.005) << c.amount;
}

TEST_F(FeeRegistriesTest, TheReducedRateOfTheListIsReadAsTyped)
{
    for (const char* typed : {"0,055", "0.055"}) {
        db.Execute("DELETE FROM VARTAXE WHERE NOMVAR='TVAR'");
        Variable("TVAR", typed, "01/01/2000");
        EXPECT_EQ(kvb::FeeVatRates().value(1), QStringLiteral("Taux réduit (5,50%)")) << typed;
    }
}

} // namespace
