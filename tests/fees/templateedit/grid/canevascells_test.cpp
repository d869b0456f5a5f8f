// The cells a dialog edits in the template and project editor: the stamps pair and the texts of a
// shared emolument line handed to its dialog and written back, by tariff.
#include "fees/templateedit/grid/canevascells.h"
#include "fees/templateedit/grid/canevaslines.h"
#include "tests/fees/tariff/tariffschemafixture.h"

#include <gtest/gtest.h>

namespace {

// Follows one grid line on its way to the dialog's texts and back. SharedFeeTextsOfLine splits the
// cells into texts, a test changes some of them, and ApplySharedFeeTexts writes them into the same
// row. The DECRET header decides how the price cell is read and joined, so the same text fields
// carry different things under each tariff. The documents exist in memory only.
class CanevasCellsTest : public kvbtest::TariffSchemaTest {
protected:
    // A project under the decree option (1 the 2016 tariff, 2 the 1978 decree) with one shared
    // emolument line whose price cell holds price.
    static kvb::CanevasDocument Project(const char* decree, const char* price)
    {
        kvb::CanevasDocument doc;
        doc.kind = kvb::CanevasKind::Project;
        doc.SetHeaderValue("DATE", "15/06/2022");
        doc.SetHeaderValue("DECRET", decree);
        // Gives the empty grid its first line, which is row 1 for the calls below.
        kvb::AjoutLignes(doc, {{"70680000", "Emolument partagé"}}, 0);
        doc.grid.SetCell(1, kvb::CanCol::Qte, "200 000");
        doc.grid.SetCell(1, kvb::CanCol::Tarif, "A. 444-91");
        doc.grid.SetCell(1, kvb::CanCol::Serie, "S1");
        doc.grid.SetCell(1, kvb::CanCol::Prix, price);
        // Cleared after the cells are filled, so that a flag found set later comes from the
        // function under test.
        doc.modified = false;
        return doc;
    }
};

TEST_F(CanevasCellsTest, StampsPairSplitAndJoined)
{
    // The thousands space is dropped on the way to the dialog. Without a plus sign the whole text
    // is the first part and the second stays empty.
    EXPECT_EQ(kvb::SplitStamps("1 000+250"), (std::pair<QString, QString>{"1000", "250"}));
    EXPECT_EQ(kvb::SplitStamps("300"), (std::pair<QString, QString>{"300", ""}));
    EXPECT_EQ(kvb::SplitStamps(""), (std::pair<QString, QString>{"", ""}));
    // Amounts are rounded to whole units and grouped, so "1 234,6" gives "1 235". Two empty or
    // zero amounts clear the cell, but when one has a value the other is written as 0 to keep the
    // pair readable, as in "0+75".
    const struct {
        const char* minute;
        const char* copies;
        const char* cell;
    } cases[] = {{"1000", "250", "1 000+250"}, {"0", "0", ""}, {"", "", ""}, {"", "75", "0+75"}, {"1 234,6", "0", "1 235+0"}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::JoinStamps(c.minute, c.copies), QString::fromUtf8(c.cell)) << c.minute << '+' << c.copies;
}

TEST_F(CanevasCellsTest, SharedFeeLinesAreAProjectsOnly)
{
    kvb::CanevasDocument doc = Project("2", "");
    kvb::AjoutLignes(doc, {{"70690000", "Autre"}, {"70640000", "Frais"}}, 0);
    EXPECT_TRUE(kvb::IsSharedFeeLine(doc, 1));
    EXPECT_TRUE(kvb::IsSharedFeeLine(doc, 2));
    EXPECT_FALSE(kvb::IsSharedFeeLine(doc, 3));
    // Nothing but the kind changes, so the same row 1 stops being a shared line because of the
    // document, not its account.
    doc.kind = kvb::CanevasKind::Template;
    EXPECT_FALSE(kvb::IsSharedFeeLine(doc, 1)) << "a template's shared line is typed in its cells";
}

TEST_F(CanevasCellsTest, LaterTariffPercentageAndPriceAroundTheStar)
{
    kvb::CanevasDocument doc = Project("1", "25 * 2 033,41");
    QString searched;
    // The article search is passed in as a function, which lets the test fix its answer and record
    // the label it was asked for.
    kvb::SharedFeeTexts texts = kvb::SharedFeeTextsOfLine(doc, 1, [&](const QString& label) {
        searched = label;
        return qint32(40);
    });
    EXPECT_EQ(searched, "A. 444-91");
    // Under this tariff the series text comes from the Tarif cell; the "S1" in the Serie cell is
    // not used.
    EXPECT_EQ(texts.series, "A. 444-91");
    EXPECT_EQ(texts.coefficient, "40") << "the article found for the label";
    EXPECT_EQ(texts.percentage, "25");
    EXPECT_EQ(texts.fee, "2 033,41");

    texts.percentage.clear();
    texts.fee = "1 500,00";
    kvb::ApplySharedFeeTexts(doc, 1, texts);
    // A cleared percentage is written as 0,00 when there is a fee, so that the fee stays to the
    // right of the star and is read back as a fee.
    EXPECT_EQ(doc.grid.Cell(1, kvb::CanCol::Prix), "0,00 * 1 500,00");
    // The coefficient text, which holds the article number, goes to the Serie cell.
    EXPECT_EQ(doc.grid.Cell(1, kvb::CanCol::Serie), "40");
    EXPECT_TRUE(doc.modified);
    texts.fee.clear();
    kvb::ApplySharedFeeTexts(doc, 1, texts);
    EXPECT_EQ(doc.grid.Cell(1, kvb::CanCol::Prix), "") << "nothing but a zero percentage";
}

TEST_F(CanevasCellsTest, DecreeOf1978FirstFactorAndCoefficient)
{
    // The first factor goes to the coefficient text and the last to the percentage text. In "2 *
    // 50 * 1/4" the 50 belongs to neither, and a single factor such as "3" counts as the first.
    const struct {
        const char* price;
        const char* first;
        const char* coefficient;
    } cases[] = {{"2 * 1/4", "2", "1/4"}, {"3", "3", ""}, {"2 * 50 * 1/4", "2", "1/4"}, {"", "", ""}};
    for (const auto& c : cases) {
        kvb::CanevasDocument doc = Project("2", c.price);
        // No search function is given: under this decree the series is read straight from the
        // Serie cell.
        const kvb::SharedFeeTexts texts = kvb::SharedFeeTextsOfLine(doc, 1, {});
        EXPECT_EQ(texts.series, "S1");
        EXPECT_EQ(texts.coefficient, QString::fromLatin1(c.first)) << c.price;
        EXPECT_EQ(texts.percentage, QString::fromLatin1(c.coefficient)) << c.price;
    }
    kvb::CanevasDocument doc = Project("2", "");
    // Filled by position: S2 is the series, the empty fourth text the coefficient and 1/2 the
    // percentage.
    kvb::SharedFeeTexts texts{"PARTAGE", "1 000", "S2", "", "1/2", ""};
    kvb::ApplySharedFeeTexts(doc, 1, texts);
    EXPECT_EQ(doc.grid.Cell(1, kvb::CanCol::Prix), "1/2") << "the one factor given";
    EXPECT_EQ(doc.grid.Cell(1, kvb::CanCol::Serie), "S2");
    EXPECT_EQ(doc.grid.Cell(1, kvb::CanCol::Nature), "PARTAGE");
    texts.coefficient = "2";
    kvb::ApplySharedFeeTexts(doc, 1, texts);
    // With both factors present the coefficient comes first, the order in which the cell is split
    // again.
    EXPECT_EQ(doc.grid.Cell(1, kvb::CanCol::Prix), "2 * 1/2");
}

} // namespace
