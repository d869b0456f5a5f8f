// The checks of a typed cell of the template editor and the value stored: account markers and
// rubrics, nature, quantities, series, coefficients and formality tariffs, articles of 2016.
#include "fees/template/feetemplateload.h"
#include "fees/templateedit/grid/canevaslines.h"
#include "fees/templateedit/grid/canevasvalidation.h"
#include "platform/db/values/daoconstants.h"
#include "tests/fees/tariff/tariffschemafixture.h"

#include <gtest/gtest.h>

namespace {

using kvb::CanCol;
using kvb::CanevasDocument;

// Each test gets the same five-line document. Its rows follow the placement rules, not the order
// of insertion: 1 is 44220000, 2 the sale, 3 the formality, 4 is 70640000 and 5 the VAT line.
class CanevasValidationTest : public kvbtest::TariffSchemaTest {
protected:
    void SetUp() override
    {
        // Comes first, because the preference and the accounts written next need the database it
        // sets up.
        TariffSchemaTest::SetUp();
        // Account roots admitted in a fee, parted by slashes. 90000000 starts with none of them,
        // so although it is inserted in CPT below, it is refused as not authorised rather than as
        // unknown.
        kvb::WritePref(kvb::Pref::RacinesCompatiblesJl70, "4/706/708/709/6");
        for (const char* account : {"44220000", "44566000", "70620000", "70640000", "47100000", "70612000", "90000000"})
            db.Execute("INSERT INTO CPT (NCPT, LIB, CLASSE, TYPE) VALUES (?, 'Compte', '', 0)", {QString::fromLatin1(account)});
        // Finds an exact account number only and answers -1 when there is none. The lambda
        // captures nothing local, so it can stay in services after SetUp returns.
        services.findCpt = [](const QString& text) -> qint32 {
            platform::db::Recordset rs = kvb::MainDb().OpenRecordset("SELECT NUM FROM CPT WHERE NCPT=?", platform::db::dbOpenSnapshot, {text});
            return rs.Eof() ? -1 : qint32(platform::CLng(rs.Value(u"NUM")));
        };
        doc.folder = kvb::FeeTemplateFolder(0);
        doc.fileName = "VENTE.can";
        kvb::AjoutLignes(doc, {{"44220000", "Publicité"}, {"70620000", "Vente"}, {"70640000", "Frais"}, {"70612000", "Formalité"}, {"44566000", "TVA"}}, 0);
    }
    // ValidText1 may write into doc besides answering: a formality tariff fills the price, an
    // article fills the series. Checks made one after another on the same row therefore see what
    // the earlier ones left.
    kvb::CanevasCellCheck Check(int row, CanCol col, const QString& text) { return kvb::ValidText1(doc, row, col, text, services); }

    CanevasDocument doc;
    kvb::CanevasEditServices services;
};

TEST_F(CanevasValidationTest, AccountsByRubricAndMarker)
{
    const QString hint = QString::fromUtf8("\n\rPour changer la ligne de rubrique, supprimer celle-ci et cliquer dans 'Ajouter ligne'.");
    // A marker letter replaces the last digit of an account: 4422000n becomes 4422000N and passes
    // for 44220000. What comes back on a refusal depends on the reason: an account of another
    // rubric gives back the one in the cell, an unknown one stays as typed.
    const struct {
        int row; // 1 treasury, 2 emoluments, 4 article 4, 5 VAT
        const char* typed;
        bool accepted;
        const char* text;
        const char* message;
    } cases[] = {
        {1, "4422000n", true, "4422000N", ""},
        {1, "442N", false, "442N", "Ce numéro de compte n'existe pas !"},
        {1, "3422000N", false, "3422000N", "Ce numéro de compte n'existe pas !"},
        {2, "7062000x", true, "7062000X", ""},
        {2, "44220000", false, "70620000", "Le compte 44220000 ne correspond pas à la rubrique 'EMOLUMENTS' !"},
        {5, "70620000", false, "44566000", "Le compte 70620000 ne correspond pas à la rubrique 'TVA' !"},
        {4, "70640000", true, "70640000", ""},
        {4, "12345678", false, "12345678", "Le compte 12345678 n'existe pas !"},
        {4, "90000000", false, "90000000", "Ce numéro de compte n'est pas autorisé en taxe !"},
        {4, "7064;", false, "7064;", "Le point-virgule n'est pas autorisé !"},
    };
    // The cases share one document. After 7062000X is accepted on row 2, the next refusal still
    // gives back 70620000, so a check does not itself store the account.
    for (const auto& c : cases) {
        const kvb::CanevasCellCheck check = Check(c.row, CanCol::Compte, QString::fromUtf8(c.typed));
        EXPECT_EQ(check.accepted, c.accepted) << c.typed;
        EXPECT_EQ(check.text, QString::fromUtf8(c.text)) << c.typed;
        QString message = QString::fromUtf8(c.message);
        if (message.contains("rubrique"))
            message += hint;
        EXPECT_EQ(check.message, message) << c.typed;
    }
}

TEST_F(CanevasValidationTest, OtherColumns)
{
    // S1 and S25 hold a series, a value beginning with "S;". S3 exists too but holds a plain 12,
    // so it is refused as a series.
    Variable("S1", "S;0,1;", "");
    Variable("S25", "S;0,2;", "");
    Variable("S3", "12", "");
    Variable("TII/21", "12", "");
    // Shorthand is completed: 25 gives S25, 12 gives TI/12 and a star gives a quantity of 1.
    // Capitals are applied even to a refused text, as zz shows, while an unknown formality tariff
    // comes back empty. A price of 0 is an error.
    const struct {
        int row;
        CanCol col;
        const char* typed;
        bool accepted;
        const char* text;
        const char* message;
    } cases[] = {
        {2, CanCol::Nature, "  ", false, "  ", "Complétez obligatoirement la \"Nature\""},
        {2, CanCol::Qte, "*", true, "1", ""},
        {2, CanCol::Serie, "25", true, "S25", ""},
        {2, CanCol::Serie, "S3", false, "S3", "La série \"S3\" n'existe pas !"},
        {2, CanCol::Serie, "", true, "", ""},
        {2, CanCol::Tarif, "12", true, "TI/12", ""},
        {2, CanCol::Tarif, "ti/xx", true, "TI/XX", ""},
        {3, CanCol::Tarif, "TII/21", true, "TII/21", ""},
        {3, CanCol::Tarif, "TII/99", false, "", "Le tarif de formalité \"TII/99\" n'existe pas !"},
        {2, CanCol::Prix, "0", false, "0", "Erreur de syntaxe dans la formule de calcul ou variable inexistante ou à zéro !"},
        {2, CanCol::Prix, "2*3", true, "2*3", ""},
        {2, CanCol::Col7, "zz", false, "ZZ", "Erreur de syntaxe dans la formule de calcul ou variable inexistante !"},
    };
    for (const auto& c : cases) {
        const kvb::CanevasCellCheck check = Check(c.row, c.col, QString::fromUtf8(c.typed));
        EXPECT_EQ(check.accepted, c.accepted) << c.typed;
        EXPECT_EQ(check.text, QString::fromUtf8(c.text)) << c.typed;
        EXPECT_EQ(check.message, QString::fromUtf8(c.message)) << c.typed;
    }
    // Written by the TII/21 check; the refusal of TII/99 that follows on the same row has left it
    // alone.
    EXPECT_EQ(doc.grid.Cell(3, CanCol::Prix), "12") << "the formality tariff's value";

    // The check returns the tariff without storing it, so the test writes the cell itself; the
    // typed price is then compared with the value of that tariff.
    doc.grid.SetCell(3, CanCol::Tarif, "TII/21");
    const kvb::CanevasCellCheck differs = Check(3, CanCol::Prix, "15");
    EXPECT_FALSE(differs.accepted);
    EXPECT_EQ(differs.text, "12");
    EXPECT_EQ(differs.message, QString::fromUtf8("Le tarif de formalité TII/21 en date du 15/03/2024 vaut 12 et non 15 !"));
    EXPECT_TRUE(Check(3, CanCol::Prix, "1 2").accepted) << "spaces ignored";
}

TEST_F(CanevasValidationTest, ArticlesOf2016)
{
    Article({"D2016_", 57, "A57", "Vente", "1,2"});
    // The lines were added under the 1978 folder; changing the folder is enough for the checks to
    // follow the 2016 articles.
    doc.folder = kvb::FeeTemplateFolder(1);
    // Answers 57 only for VEN with category 1 and millesime 1, so the test also proves what
    // ValidText1 passes for a sale line. Here 0 means not found, unlike the -1 of findCpt.
    services.findArticle = [](const QString& text, int category, int millesime) -> qint32 {
        return text == u"VEN" && category == 1 && millesime == 1 ? 57 : 0;
    };
    const kvb::CanevasCellCheck found = Check(2, CanCol::Tarif, "VEN");
    EXPECT_TRUE(found.accepted);
    EXPECT_TRUE(found.articleChanged);
    EXPECT_EQ(doc.grid.Cell(2, CanCol::Serie), "57");
    const kvb::CanevasCellCheck missing = Check(2, CanCol::Tarif, "AUTRE");
    EXPECT_FALSE(missing.accepted);
    EXPECT_EQ(missing.message, QString::fromUtf8("Cet article n'existe pas dans la catégorie 'Emol. proportionnels' !"));
    // The article of the check before is wiped, so a refused text does not leave number 57 behind
    // in the series.
    EXPECT_TRUE(doc.grid.Cell(2, CanCol::Serie).isEmpty());
    EXPECT_TRUE(Check(2, CanCol::Tarif, "").accepted);
}

TEST_F(CanevasValidationTest, AZeroOnASaleOfAProjectGivesBackTheArticlesPrice)
{
    Article({"D2016_", 57, "A57", "Vente", "1,2"});
    doc.kind = kvb::CanevasKind::Project;
    doc.SetHeaderValue("DATE", "15/06/2022");
    doc.SetHeaderValue("DECRET", "1");
    // A sale knows its article by the number in its series; the price of 1,2 is found through it.
    doc.grid.SetCell(2, CanCol::Serie, "57");
    doc.grid.SetCell(2, CanCol::Prix, "0,9");
    EXPECT_EQ(kvb::RefillArticlePrice(doc, 2, CanCol::Prix, "0"), "1,2");
    EXPECT_EQ(doc.grid.Cell(2, CanCol::Prix), "1,2");
    doc.grid.SetCell(2, CanCol::Prix, "");
    // Called for the tariff column, the function returns the tariff unchanged and fills the empty
    // price directly in the grid.
    EXPECT_EQ(kvb::RefillArticlePrice(doc, 2, CanCol::Tarif, "A57"), "A57") << "the tariff keeps its article";
    EXPECT_EQ(doc.grid.Cell(2, CanCol::Prix), "1,2");
    doc.grid.SetCell(2, CanCol::Prix, "0,9");
    EXPECT_EQ(kvb::RefillArticlePrice(doc, 2, CanCol::Prix, "0,9"), "0,9") << "a price typed stays";
    EXPECT_EQ(kvb::RefillArticlePrice(doc, 3, CanCol::Prix, "0"), "0") << "not a sale";
}

TEST_F(CanevasValidationTest, StoredValues)
{
    // Quantities are worked out, then spaced by thousands: 1000+234 gives "1 234". The same 2,5
    // becomes "2,50" on row 3 but "3" on row 2, where the quantity of a sale is rounded to a whole
    // number. TOT706 is kept as text.
    const struct {
        int row;
        CanCol col;
        const char* text;
        const char* stored;
    } cases[] = {
        {3, CanCol::Qte, "1000+234", "1 234"}, {3, CanCol::Qte, "1500", "1 500"}, {3, CanCol::Qte, "2,5", "2,50"},
        {2, CanCol::Qte, "2,5", "3"},          {3, CanCol::Qte, "TOT706", "TOT706"}, {3, CanCol::Qte, "10E", "65,60"},
        {3, CanCol::Tarif, "ti/1", "TI/1"},    {3, CanCol::Nature, "abc", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::NormaliseCell(doc, c.row, c.col, c.text), QString::fromUtf8(c.stored)) << c.text;
}

TEST_F(CanevasValidationTest, AGuaranteeOfA1978ProjectFollowsItsLoan)
{
    Variable("UV", "S;0,1;", "");
    doc.kind = kvb::CanevasKind::Project;
    doc.SetHeaderValue("DECRET", "2");
    // The loan is recognised even without its accent. Its series and price are what the guarantee
    // on row 3 takes over.
    doc.grid.SetCell(2, CanCol::Nature, "Pret immobilier");
    doc.grid.SetCell(2, CanCol::Serie, "UV");
    doc.grid.SetCell(2, CanCol::Prix, "2");
    doc.grid.SetCell(3, CanCol::Nature, "Caution");
    // AjoutLignes has filled this cell; left as it was, the line would count as newly added.
    doc.grid.SetCell(3, CanCol::AddedAt, ""); // a line read from its file

    EXPECT_TRUE(Check(3, CanCol::Qte, "0").accepted);
    EXPECT_EQ(doc.grid.Cell(3, CanCol::Serie), "") << "no quantity, no guarantee rule";
    // The price is stored as a formula, the loan's price times a quarter: 2 gives "2 * 1/4", not
    // 0,5.
    EXPECT_TRUE(Check(3, CanCol::Qte, "1000").accepted);
    EXPECT_EQ(doc.grid.Cell(3, CanCol::Serie), "UV");
    EXPECT_EQ(doc.grid.Cell(3, CanCol::Prix), "2 * 1/4");

    // Emptied so that only the star can bring UV back.
    doc.grid.SetCell(3, CanCol::Serie, "");
    const kvb::CanevasCellCheck star = Check(3, CanCol::Serie, "*");
    EXPECT_TRUE(star.accepted);
    EXPECT_EQ(star.text, "UV");
}

} // namespace
