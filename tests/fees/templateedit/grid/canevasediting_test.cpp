// Where the editor's keys take the cell editor of a template, by tariff.
#include "fees/template/feetemplateload.h"
#include "fees/templateedit/grid/canevascells.h"
#include "fees/templateedit/grid/canevasediting.h"
#include "fees/templateedit/grid/canevaslines.h"
#include "tests/fees/tariff/tariffschemafixture.h"

#include <gtest/gtest.h>

namespace {

using kvb::CanCell;
using kvb::CanEditKey;

// The accounting date of 15/03/2024 that some expectations carry is not set in these tests. It
// comes with TariffSchemaTest, so another date there breaks them.
class CanevasEditingTest : public kvbtest::TariffSchemaTest {
protected:
    // Only the folder varies with millesime, so a template's tariff can be told by nothing but its
    // folder: 0 gives the 1978 rules, 1 those of 2016.
    kvb::CanevasDocument Template(int millesime)
    {
        kvb::CanevasDocument doc;
        doc.folder = kvb::FeeTemplateFolder(millesime);
        doc.fileName = "VENTE.can";
        // Gives rows 1 to 4 in the order written. Row 3 is the capping line and the tests count on
        // it: a path between rows 2 and 4 has to jump it.
        kvb::AjoutLignes(doc, {{"44220000", "Publicité"}, {"70620000", "Vente"}, {"70620190", "Ecrêtement"}, {"70640000", "Frais"}}, 0);
        return doc;
    }
};

TEST_F(CanevasEditingTest, RangesAndKeyPaths)
{
    // With millesime 0, Enter walks columns 1 to 7 and then starts the next line: {1, 7} gives {2,
    // 1}. Shift+Tab walks the same path backwards. Where the path ends, at {1, 1} or {4, 7}, the
    // same cell comes back, so the caller gets no row outside the grid. Up and Down keep the
    // column.
    const struct {
        int millesime;
        CanCell from;
        CanEditKey key;
        CanCell to;
    } cases[] = {
        {0, {1, 3}, CanEditKey::Enter, {1, 4}},
        {0, {1, 7}, CanEditKey::Enter, {2, 1}},
        {0, {4, 7}, CanEditKey::Enter, {4, 7}},  // the last line: the same cell
        {0, {2, 1}, CanEditKey::ShiftTab, {1, 7}},
        {0, {1, 1}, CanEditKey::ShiftTab, {1, 1}},
        {0, {2, 5}, CanEditKey::Down, {4, 5}},   // over the capping line
        {0, {4, 5}, CanEditKey::Up, {2, 5}},
        {0, {4, 2}, CanEditKey::Down, {4, 2}},
        {1, {1, 4}, CanEditKey::Enter, {1, 6}},  // the hidden series is passed
        {1, {2, 4}, CanEditKey::Enter, {4, 1}},  // a 2016 tariff line ends at its article
        {1, {1, 6}, CanEditKey::ShiftTab, {1, 4}},
    };
    for (const auto& c : cases) {
        const kvb::CanevasDocument doc = Template(c.millesime);
        // Stops the test if row 3 is no capping line: the cases going between rows 2 and 4 would
        // then fail for a reason that has nothing to do with the keys.
        ASSERT_TRUE(kvb::IsCappingLine(doc, 3));
        const CanCell to = kvb::NextEditCell(doc, c.from, c.key);
        EXPECT_EQ(to, c.to) << c.millesime << " " << c.from.row << "," << c.from.col << " key " << int(c.key) << " gave " << to.row << "," << to.col;
    }
}

// Row 2 is both the last line and the capping line, so neither key finds a line to go to. Enter at
// {1, 7} would normally wrap to {2, 1}; here it must give back {1, 7}, or the editor would open on
// a line that takes no edit.
TEST_F(CanevasEditingTest, CappingLineAtTheBottomKeepsTheEditInside)
{
    kvb::CanevasDocument doc;
    doc.folder = kvb::FeeTemplateFolder(0);
    kvb::AjoutLignes(doc, {{"70620000", "Vente"}, {"70620190", "Ecrêtement"}}, 0);
    EXPECT_EQ(kvb::NextEditCell(doc, {1, 3}, CanEditKey::Down), (CanCell{1, 3}));
    EXPECT_EQ(kvb::NextEditCell(doc, {1, 7}, CanEditKey::Enter), (CanCell{1, 7}));
}

// The help needs all of this at once: a template, the folder of millesime 1, column 4 of a 7062
// line and an empty text. Each refusal below takes one of these away.
TEST_F(CanevasEditingTest, ArticleHelpOnTheTariffOfANewTariffTemplate)
{
    const kvb::CanevasDocument doc2016 = Template(1);
    const kvb::CanevasDocument doc1978 = Template(0);
    EXPECT_TRUE(kvb::ShowsArticleHelp(doc2016, {2, 4}, ""));
    EXPECT_FALSE(kvb::ShowsArticleHelp(doc2016, {2, 4}, "A"));
    EXPECT_FALSE(kvb::ShowsArticleHelp(doc2016, {2, 3}, ""));
    EXPECT_FALSE(kvb::ShowsArticleHelp(doc2016, {1, 4}, "")) << "not a tariff line";
    EXPECT_FALSE(kvb::ShowsArticleHelp(doc1978, {2, 4}, ""));
    // Wider than the help: in a template of millesime 1, typing in column 4 clears the article
    // even on row 1, which is not a tariff line.
    EXPECT_TRUE(kvb::TypingClearsArticle(doc2016, {1, 4}));
    EXPECT_FALSE(kvb::TypingClearsArticle(doc1978, {2, 4}));

    // A project of the later tariffs forgets the article of its 7061/7062 lines only, and shows no help.
    kvb::CanevasDocument project = Template(1);
    project.kind = kvb::CanevasKind::Project;
    project.SetHeaderValue("DATE", "15/06/2022");
    project.SetHeaderValue("DECRET", "1");
    EXPECT_TRUE(kvb::TypingClearsArticle(project, {2, 4}));
    EXPECT_FALSE(kvb::TypingClearsArticle(project, {1, 4}));
    EXPECT_FALSE(kvb::TypingClearsArticle(project, {2, 3}));
    EXPECT_FALSE(kvb::ShowsArticleHelp(project, {2, 4}, ""));
}

TEST_F(CanevasEditingTest, TheStampsCellIsDatedByTheProjectOrTheAccountingDate)
{
    kvb::CanevasDocument doc = Template(0);
    // The stamps line goes in above 44220000, so it becomes row 1 and the four others move down by
    // one.
    kvb::AjoutLignes(doc, {{"44230000", "Timbres"}}, 0);
    EXPECT_TRUE(kvb::IsStampsCell(doc, 1, 3));
    EXPECT_FALSE(kvb::IsStampsCell(doc, 1, 2));
    EXPECT_FALSE(kvb::IsStampsCell(doc, 2, 3));
    EXPECT_EQ(kvb::GetDateProjet(doc), "15/03/2024") << "a template is dated by the accounting date";
    doc.kind = kvb::CanevasKind::Project;
    doc.SetHeaderValue("DATE", "31/12/2005");
    EXPECT_EQ(kvb::GetDateProjet(doc), "31/12/2005");
    // An empty DATE counts as no date: the answer falls back to the accounting date instead of an
    // empty text.
    doc.SetHeaderValue("DATE", "");
    EXPECT_EQ(kvb::GetDateProjet(doc), "15/03/2024");
}

TEST_F(CanevasEditingTest, AProjectOpensNoEditOnItsVatAndSumLines)
{
    kvb::CanevasDocument doc = Template(0);
    kvb::AjoutLignes(doc, {{"44571000", "TVA"}}, 0);
    // Read after the insertion: the VAT line is placed last, so the row count, 5, is also its row.
    const int vat = doc.grid.RowCount();
    // TOT706 goes in while the document is still a template, where it does not close row 1. The
    // same cell closes the row once the kind is Project.
    doc.grid.SetCell(1, kvb::CanCol::Qte, "TOT706");
    EXPECT_FALSE(kvb::OpensNoEdit(doc, 1)) << "a template edits every line but the capping";
    EXPECT_TRUE(kvb::OpensNoEdit(doc, 3));
    doc.kind = kvb::CanevasKind::Project;
    EXPECT_TRUE(kvb::OpensNoEdit(doc, 1));
    EXPECT_TRUE(kvb::OpensNoEdit(doc, vat));
    EXPECT_FALSE(kvb::OpensNoEdit(doc, 2));
}

TEST_F(CanevasEditingTest, AStoredCellComputesAProjectLineAgain)
{
    // A quantity or a price counts when it changes. A nature counts only through certain words,
    // and losing one matters as much as gaining one: "Acte en brevet" to "Acte" recomputes,
    // "Vente" to "Vente du lot" does not.
    const struct {
        kvb::CanCol col;
        const char* before;
        const char* after;
        bool recomputes;
    } cases[] = {
        {kvb::CanCol::Qte, "1", "2", true},
        {kvb::CanCol::Prix, "", "10", true},
        {kvb::CanCol::Nature, "Vente", "Vente du lot", false},
        {kvb::CanCol::Nature, "Prêt", "Prêt et caution", true},
        {kvb::CanCol::Nature, "Acte en brevet", "Acte", true},
        {kvb::CanCol::Compte, "70620000", "70621000", false},
    };
    kvb::CanevasDocument doc = Template(0);
    // Both loops use the same document and the same cases, so the kind alone makes the difference:
    // the four pairs that recompute in a project must answer false here.
    for (const auto& c : cases)
        EXPECT_FALSE(kvb::StoredCellRecomputes(doc, c.col, c.before, c.after)) << "a template has no totals";
    doc.kind = kvb::CanevasKind::Project;
    for (const auto& c : cases)
        EXPECT_EQ(kvb::StoredCellRecomputes(doc, c.col, c.before, c.after), c.recomputes) << c.before << " -> " << c.after;
}

TEST_F(CanevasEditingTest, EnterInAProjectFollowsTheLineKind)
{
    // The sale with a base of 100000 goes from column 3 to column 4, but from column 6 it leaves
    // for row 4 and lands in column 3, not in column 1 as in a template. Row 1 lands in column 2
    // of the next line.
    const struct {
        int row;
        const char* quantity;
        const char* price;
        int from;
        CanCell to;
    } cases[] = {
        {2, "", "", 3, {4, 3}},        // a 1978 sale without base goes down, over the capping line
        {2, "100000", "", 3, {2, 4}},  // with its base, on to its tariff
        {2, "100000", "", 6, {4, 3}},
        {1, "1", "", 2, {1, 6}},       // a quantity without price asks the price
        {1, "1", "15", 2, {2, 2}},     // a priced line goes down
        {1, "", "", 2, {2, 2}},
    };
    for (const auto& c : cases) {
        kvb::CanevasDocument doc = Template(0);
        doc.kind = kvb::CanevasKind::Project;
        // DECRET 2 makes this a 1978 project; the project of the later tariffs above has 1.
        doc.SetHeaderValue("DECRET", "2");
        // Both cells are written even when the case gives an empty text, so nothing left there by
        // the insertion decides the path.
        doc.grid.SetCell(c.row, kvb::CanCol::Qte, c.quantity);
        doc.grid.SetCell(c.row, kvb::CanCol::Prix, c.price);
        const CanCell to = kvb::NextEditCell(doc, {c.row, c.from}, CanEditKey::Enter);
        EXPECT_EQ(to, c.to) << c.row << "," << c.from << " '" << c.quantity << "' gave " << to.row << "," << to.col;
    }
}

} // namespace
