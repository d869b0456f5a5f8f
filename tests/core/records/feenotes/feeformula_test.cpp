/*
 * Evaluates fee formulas against variables, tariff articles and sums of fee lines, and checks the
 * text shown for an article. Eval hands the formula, an optional StubLines and a deed date to
 * EvalTaxeFormula, which takes names from the tables filled in SetUp. The accounting date matters
 * twice: it replaces an empty deed date, and its year decides whether scale results are rounded.
 */
#include "core/records/feenotes/feeformula.h"
#include "core/records/tariff/tariffarticles.h"
#include "tests/core/tariffdbfixture.h"

#include <cmath>
#include <map>

namespace {

// Sums of a fee grid given per operand, as the fee window would answer them.
class StubLines : public kvb::TaxeFormulaLines {
public:
    std::map<QString, double> tot;
    // A sum is looked up by kind and root together, so CUM70 and TOT70 are different entries. A
    // sum not given counts as 0.
    double SumLines(Sum kind, const QString& root) const override
    {
        const auto found = tot.find((kind == Sum::Cum ? u"CUM"_qs : u"TOT"_qs) + root);
        return found == tot.end() ? 0 : found->second;
    }
};

class FeeFormulaTest : public kvbtest::TariffDbTest {
protected:
    void SetUp() override
    {
        TariffDbTest::SetUp();
        PutPref(db, kvb::Pref::DateComptable, QStringLiteral("31/12/2022"));
        // Rates alternate with limits: 5 % up to 45735, then 2.5 % on the part above.
        Variable("NEGO", "S;.05;45735;.025", "01/01/1990");
        Variable("SPB", "S;1;1;0;7622;1;7622;0;18294;1;18294;0", "01/01/1990");
        // The value in force is the one with the latest start not after the date asked for, so
        // 31/03/2000 still gets 0.186.
        Variable("TVA", "0.186", "01/01/1990");
        Variable("TVA", "0.206", "01/04/2000");
        Variable("TVA", "0.2", "01/01/2014");
        // Article numbers use a decimal comma and their rates are percents, unlike the fractions
        // in the variables above.
        Article({.prefix = "D2020", .number = 57, .reference = "A. 444-91",
                 .value = "S;3,945;6500;1,627;17000;1,085;60000;0,814;"});
        Article({.prefix = "D2020", .number = 58, .reference = "A. 444-92", .value = "S;1;0", .rate = "0,5", .fixed = "10"});
        Article({.prefix = "D2020", .number = 60, .reference = "A. 444-60", .value = "230,77"});
        Article({.prefix = "D2020", .number = 61, .reference = "A. 444-61", .value = "100;1000|S;1;0"});
        // A piece before the bar is a value and the limit up to which it holds, the limit
        // included.
        Article({.prefix = "D2020", .number = 63, .reference = "A. 444-63", .value = "10;100|20;1000|30;0"});
        Article({.prefix = "D2016", .number = 62, .reference = "A. 444-62", .value = "90", .enterable = 1});
    }

    static double Eval(const char* formula, const kvb::TaxeFormulaLines* lines = nullptr, const char* date = "15/06/2022")
    {
        return kvb::EvalTaxeFormula(QString::fromLatin1(formula), lines, QString::fromLatin1(date));
    }
};

// Operators have no precedence: 2+3*4 is (2+3)*4 = 20. Division by zero gives 0, a number directly
// before a name multiplies it, and spaces inside a number are skipped. Sum names need capitals, so
// tot7062 gives 0.
TEST_F(FeeFormulaTest, FormulasReadFromLeftToRight)
{
    StubLines lines;
    lines.tot = {{u"TOT706"_qs, 300}, {u"TOT7062"_qs, 50}, {u"CUM70"_qs, 7}};
    const struct {
        const char* formula;
        double value;
    } cases[] = {
        {"2+3*4", 20},
        {"10%", 0.1},
        {"8/0", 0},
        {"5-2", 3},
        {"", 0},
        {"-TOT706*2", -600},
        {"2TOT7062", 100},
        {"2-TOT7062", -48},
        {"tot7062", 0},
        {"3*CUM70", 21},
        {"1 000,5*2", 2001},
        {"100*TVA", 20},
        {"100000*NEGO", 45735 * 0.05 + (100000 - 45735) * 0.025},
        {"5000*SPB", 1},
        {"10000*SPB", 2},
        {"20000*SPB", 3},
        // A variable is a number or a progressive scale; pieces come with articles.
        {"100*NUMTAXENOT_D2020#63", 10},
        {"101*NUMTAXENOT_D2020#63", 20},
        {"5000*NUMTAXENOT_D2020#63", 30},
        {"7*UNKNOWN", 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Eval(c.formula, &lines), c.value, 1e-9) << c.formula;
}

TEST_F(FeeFormulaTest, NamesAreResolvedAtTheDeedDateOrTheAccountingDate)
{
    EXPECT_NEAR(Eval("100*TVA", nullptr, "31/03/2000"), 18.6, 1e-9);
    EXPECT_NEAR(Eval("100*TVA", nullptr, "01/04/2000"), 20.6, 1e-9);
    EXPECT_NEAR(Eval("100*tva", nullptr, "01/04/2000"), 20.6, 1e-9);
    // Without a deed date the accounting date 31/12/2022 applies, hence the rate 0.2.
    EXPECT_NEAR(Eval("100*TVA", nullptr, ""), 20, 1e-9);
    // Without a source of lines a sum counts as 0 and nothing is raised.
    EXPECT_NEAR(Eval("2TOT7062", nullptr), 0, 1e-9);
}

TEST_F(FeeFormulaTest, ArticleScalesWorkOnTheValueReached)
{
    // Rates of an article are percents; a scale written after "+" acts on what came before it.
    const double scale1000 = 1000 * 0.03945;
    EXPECT_NEAR(Eval("1000*NUMTAXENOT_D2020#57"), scale1000, 1e-9);
    // The plus sign does not add the scale's result to 1000; the answer is the scale applied to
    // 1000, as with the multiplication.
    EXPECT_NEAR(Eval("1000+NUMTAXENOT_D2020#57"), scale1000, 1e-9);
    EXPECT_NEAR(Eval("10000*NUMTAXENOT_D2020#57"), 6500 * 0.03945 + 3500 * 0.01627, 1e-9);
    // "#MODTAUX" adds a percent of the base, "#MODFIXE" an amount.
    EXPECT_NEAR(Eval("1000*NUMTAXENOT_D2020#58"), 10 + 5 + 10, 1e-9);
    // A single value acts as a plain factor: 2 times 230.77.
    EXPECT_NEAR(Eval("2*NUMTAXENOT_D2020#60"), 461.54, 1e-9);
    // A flat value up to the first limit, the scale beyond.
    EXPECT_NEAR(Eval("1000*NUMTAXENOT_D2020#61"), 100, 1e-9);
    // The scale takes the whole 2000, not the part above 1000, so 1 % gives 20.
    EXPECT_NEAR(Eval("2000*NUMTAXENOT_D2020#61"), 20, 1e-9);
}

TEST_F(FeeFormulaTest, ScalesOfYearsUpTo2001AreRoundedToUnitsUnlessSpbComesFirst)
{
    // NUM 2 is the accounting date. The deed date stays in 2022, so the change of result comes
    // from the accounting year. The database is installed again so that the new value is taken up.
    db.Execute("UPDATE PREF SET PREF='31/12/2001' WHERE NUM=2");
    kvb::InstallMainDb(db);
    // 10001 * 0.05 = 500.05 becomes 500 in an accounting year up to 2001.
    EXPECT_EQ(Eval("10001*NEGO"), std::floor(10001 * 0.05 + 0.5));
    // SPB before the scale: 10000*SPB gives 2, then (2+10001)*NEGO is not rounded.
    EXPECT_NEAR(Eval("10000*SPB+10001*NEGO"), 10003 * 0.05, 1e-9);
    // One year later the same formula keeps its decimals.
    db.Execute("UPDATE PREF SET PREF='31/12/2002' WHERE NUM=2");
    kvb::InstallMainDb(db);
    EXPECT_NEAR(Eval("10001*NEGO"), 500.05, 1e-9);
}

TEST_F(FeeFormulaTest, ArticleTextsOfTheTariff)
{
    // The millesime selects the table: 1 for D2016, 2 for D2020; 0 gives no text. Scales and
    // pieces show a fixed wording, and the enterable article 62 shows nothing although it holds
    // 90.
    const struct {
        int article;
        int millesime;
        const char* text;
    } cases[] = {
        {57, 2, "(selon barême)"}, {61, 2, "(selon barême)"}, {60, 2, "230,77"}, {62, 1, ""},
        {0, 2, ""},                {999, 2, ""},              {60, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::GetArticleTarifLib(c.article, c.millesime, u"01/01/2022"_qs), QString::fromUtf8(c.text)) << c.article;
    // The article's rate and fixed amount are appended to its scale as the #MODTAUX and #MODFIXE
    // marks that the evaluation reads.
    EXPECT_EQ(kvb::ResolveTaxeVar(u"NUMTAXENOT_D2020#58"_qs, QString()), u"S;1;0#MODTAUX0,5#MODFIXE10"_qs);
    EXPECT_EQ(kvb::ResolveTaxeVar(u"NUMTAXENOT_XX#58"_qs, QString()), QString());
    // A missing tariff table must give an empty text, not an error.
    db.Execute("DROP TABLE D2020_TARIF");
    EXPECT_EQ(kvb::GetArticleTarifLib(60, 2, u"01/01/2022"_qs), QString());
}

} // namespace
