// "Tarif" typed in the fee grid: the article of a 2016 or 2020 line found through the article
// search, and the formality tariffs of the 1978 decree with the price they impose.
#include "core/records/tariff/tariffarticlelists.h"
#include "core/records/tariff/tariffarticles.h"
#include "fees/note/lines/feecelledit.h"
#include "tests/fees/note/feenotefixture.h"

#include <vector>

namespace {

using kvb::FeeCol;

// The fixture fills the article tables and defines the FORM1 variable, worth 15 from 2000 on. The
// article lists are dropped once the tables are filled and again before the base teardown, so that
// no test works from lists built on another test's tables.
class FeeCellTariffTest : public kvbtest::FeeNoteTest {
protected:
    void SetUp() override
    {
        FeeNoteTest::SetUp();
        FullArticleTables();
        // Keeps the balance warning out of these tests, which look only at what the tariff check
        // itself answers.
        note.header.sansAlerteSolde = true;
        Variable("FORM1", "15", "01/01/2000");
        kvb::DropArticleLists();
    }
    void TearDown() override
    {
        kvb::DropArticleLists();
        FeeNoteTest::TearDown();
    }

    // The search answers what the case says and remembers how it was asked.
    kvb::FeeArticleFinder Finder(qint32 answer)
    {
        // The finder captures the fixture, so it must not outlive the test. Only the suffix goes
        // through arg(), so a "%" in the typed text would be recorded as it is. The lock flag is
        // written 1 or 0: "444-53" searched in category 2 under millesime 1 with the lock gives
        // "444-53|2|1|1".
        return [this, answer](const QString& text, int category, int millesime, bool lock) {
            asked.push_back(text + QStringLiteral("|%1|%2|%3").arg(category).arg(millesime).arg(lock));
            return answer;
        };
    }

    // Searches run since the last clear, in order. An empty list proves that the check answered
    // without searching.
    std::vector<QString> asked;
};

// The account decides how the search is asked: 70611000 gives category 2, 70612000 category 3 and
// 70620100 category 1, each locked. 70610000 gives category 0 without the lock, and its refusal
// then names no category.
TEST_F(FeeCellTariffTest, TheArticleTypedIsFoundAndSetsTheLinesArticleAndPrice)
{
    const struct {
        const char* account;
        const char* serie;  // the article the line holds
        const char* price;
        const char* typed;
        // Above 0 it is the article found, and goes to the line's series. 0 means none: the entry
        // is refused and series and price are emptied. -1 is accepted with an empty text: the
        // series goes but the price stays. The 99 of the second case would show up in the series
        // if the search were run for the article already held.
        qint32 answer;      // the search's
        const char* asked;  // "" when the search is not run
        bool accepted;
        const char* text;   // the editor's afterwards
        const char* message;
        const char* serieAfter;
        const char* priceAfter; // "=" the article's tariff text
        // True only when the search brought a new article. Emptying the series, by a refusal or by
        // a blank entry, does not count as a change.
        bool changed;
    } cases[] = {
        {"70611000", "", "", "444-53", 42, "444-53|2|1|1", true, "A. 444-53", "", "42", "=", true},
        {"70611000", "42", "230,77", "A. 444-53", 99, "", true, "A. 444-53", "", "42", "230,77", false}, // the line's own
        {"70611000", "42", "230,77", "444-170", 43, "444-170|2|1|1", true, "A. 444-170", "", "43", "230,77", true}, // typed by hand
        {"70611000", "43", "12,00", "A. 444-170", 0, "", true, "A. 444-170", "", "43", "12,00", false},
        {"70611000", "42", "", "zzz", 0, "zzz|2|1|1", false, "", "Cet article n'existe pas dans la catégorie 'Emol. fixes' !", "", "", false},
        {"70612000", "", "", "zzz", 0, "zzz|3|1|1", false, "", "Cet article n'existe pas dans la catégorie 'Emol. de formalités' !", "", "", false},
        {"70620100", "", "", "zzz", 0, "zzz|1|1|1", false, "", "Cet article n'existe pas dans la catégorie 'Emol. proportionnels' !", "", "", false},
        {"70610000", "", "", "zzz", 0, "zzz|0|1|0", false, "", "Cet article n'existe pas !", "", "", false},
        {"70611000", "42", "230,77", "zzz", -1, "zzz|2|1|1", true, "", "", "", "230,77", false}, // left without a choice
        {"70611000", "42", "230,77", " ", 0, "", true, "", "", "", "230,77", false},             // emptied
        {"70620100", "", "0", "444-91", 40, "444-91|1|1|1", true, "A. 444-91", "", "40", "", true}, // proportional: no price
    };
    for (const auto& c : cases) {
        note.Clear();
        // Without this the first search of an earlier case would be compared with this one's.
        asked.clear();
        Tariff(1, "15/03/2022");
        const int row = Line(c.account, "Ligne", "", c.serie, c.price);
        const kvb::FeeCellCheck check =
            kvb::ValidFeeCell(note, row, FeeCol::Tarif, QString::fromUtf8(c.typed), Finder(c.answer));
        const std::string name = std::string(c.account) + " " + c.typed;
        EXPECT_EQ(check.accepted, c.accepted) << name;
        EXPECT_EQ(check.text, QString::fromUtf8(c.text)) << name;
        EXPECT_EQ(check.message, QString::fromUtf8(c.message)) << name;
        EXPECT_EQ(check.articleChanged, c.changed) << name;
        EXPECT_EQ(asked.empty() ? QString() : asked.front(), QString::fromUtf8(c.asked)) << name;
        EXPECT_EQ(note.Cell(row, FeeCol::Serie), QString::fromUtf8(c.serieAfter)) << name;
        // The tariff text is read through the series the check has just written, so "=" follows
        // the article really set on the line. This must stay after the call to ValidFeeCell.
        const QString price = QString::fromUtf8(c.priceAfter) == u"="
                                  ? kvb::GetArticleTarifLib(note.Cell(row, FeeCol::Serie).toInt(), 1, QStringLiteral("15/03/2022"))
                                  : QString::fromUtf8(c.priceAfter);
        EXPECT_EQ(note.Cell(row, FeeCol::Prix), price) << name;
        // A refusal leaves nothing of the typed reference in the cell.
        if (!c.accepted)
            EXPECT_EQ(note.Cell(row, FeeCol::Tarif), QString()) << name;
    }
}

// Committing either article cell of a proportional line fills an empty or zero price with the
// tariff text. A typed 150 is kept, whichever of the two cells is committed.
TEST_F(FeeCellTariffTest, TheCommittedArticleCellsOfAProportionalLineShowTheTariffText)
{
    Tariff(1, "15/03/2022");
    // The text must not be empty: the first case starts with an empty price, and would pass even
    // if the commit wrote nothing.
    const QString scale = kvb::GetArticleTarifLib(40, 1, QStringLiteral("15/03/2022"));
    ASSERT_FALSE(scale.isEmpty());
    const struct {
        const char* account;
        const char* serie;
        FeeCol column;
        const char* price;
        const char* typed;
        const char* priceAfter; // "=" the tariff text
    } cases[] = {
        {"70620100", "40", FeeCol::Tarif, "", "A. 444-91", "="},
        {"70620100", "40", FeeCol::Prix, "", "0", "="},
        {"70620100", "40", FeeCol::Prix, "", "150", "150"},
        {"70620100", "40", FeeCol::Tarif, "150", "A. 444-91", "150"},
        {"70611000", "43", FeeCol::Prix, "", "12,00", "12,00"}, // typed by hand
    };
    for (const auto& c : cases) {
        // Clearing removes the lines but keeps the tariff set before the loop.
        note.Clear();
        const int row = Line(c.account, "Ligne", "1", c.serie, c.price);
        kvb::CommitFeeCell(note, row, c.column, QString::fromUtf8(c.typed));
        const QString expected = QString::fromUtf8(c.priceAfter) == u"=" ? scale : QString::fromUtf8(c.priceAfter);
        EXPECT_EQ(note.Cell(row, FeeCol::Prix), expected) << c.account << " " << c.typed;
    }
}

// The check runs both ways against FORM1, worth 15. Naming the tariff beside a price of 10 is
// refused, but the price cell is corrected to 15. Typing 12 beside the tariff is refused too, and
// there the correction goes to the editor's text while the price cell stays as it was. An empty
// price lets the tariff be named, yet typing an empty price against a named tariff is refused as
// zero.
TEST_F(FeeCellTariffTest, AFormalityOfThe1978DecreeImposesItsPrice)
{
    const struct {
        FeeCol column;
        const char* tarif;
        const char* price;
        const char* typed;
        bool accepted;
        const char* text;
        const char* message;
        // Empty even when the typed tariff is accepted, because the check does not write the cell
        // it is checking. It does act on the other one: an unknown GONE is removed when a price is
        // typed beside it.
        const char* tarifAfter;
        const char* priceAfter;
    } cases[] = {
        {FeeCol::Tarif, "", "15", "FORM1", true, "FORM1", "", "", "15"},
        {FeeCol::Tarif, "", "", "FORM1", true, "FORM1", "", "", ""},
        {FeeCol::Tarif, "", "10", "FORM1", false, "FORM1",
         "Le tarif de formalité \"FORM1\" d'une taxe en date du 15/03/2015 vaut 15 et non 10 !", "", "15"},
        {FeeCol::Tarif, "", "10", "NOPE", false, "",
         "Le tarif de formalité \"NOPE\" n'existe pas ou n'est pas défini pour une taxe datée du 15/03/2015 !", "", "10"},
        {FeeCol::Tarif, "", "10", "", true, "", "", "", "10"},
        {FeeCol::Prix, "FORM1", "", "15", true, "15", "", "FORM1", ""},
        {FeeCol::Prix, "FORM1", "", "1 5", true, "1 5", "", "FORM1", ""},
        {FeeCol::Prix, "FORM1", "", "12", false, "15",
         "Le tarif de formalité FORM1 d'une taxe en date du 15/03/2015 vaut 15 et non 12 !", "FORM1", ""},
        {FeeCol::Prix, "FORM1", "", "", false, "15",
         "Le tarif de formalité FORM1 d'une taxe en date du 15/03/2015 vaut 15 et non zéro !", "FORM1", ""},
        {FeeCol::Prix, "GONE", "", "5", false, "5",
         "Le tarif de formalité GONE d'une taxe en date du 15/03/2015 n'est pas défini, la référence à ce tarif ne peut être "
         "maintenue, la valeur de la colonne coeff./prix n'est pas contrôlée !", "", ""},
        {FeeCol::Prix, "", "", "7", true, "7", "", "", ""}, // no tariff named: not checked
    };
    for (const auto& c : cases) {
        note.Clear();
        Tariff(2, "15/03/2015");
        const int row = Line("70612000", "Formalité", "1", "", c.price);
        // Written straight to the cell, so that a tariff such as GONE can be in place before the
        // check runs.
        note.SetCell(row, FeeCol::Tarif, QString::fromUtf8(c.tarif));
        const kvb::FeeCellCheck check = kvb::ValidFeeCell(note, row, c.column, QString::fromUtf8(c.typed));
        const std::string name = std::string(c.tarif) + "/" + c.typed;
        EXPECT_EQ(check.accepted, c.accepted) << name;
        EXPECT_EQ(check.text, QString::fromUtf8(c.text)) << name;
        EXPECT_EQ(check.message, QString::fromUtf8(c.message)) << name;
        EXPECT_EQ(note.Cell(row, FeeCol::Tarif), QString::fromUtf8(c.tarifAfter)) << name;
        EXPECT_EQ(note.Cell(row, FeeCol::Prix), QString::fromUtf8(c.priceAfter)) << name;
    }
    // A formality of the later tariffs is an article, not a variable.
    note.Clear();
    Tariff(1, "15/03/2022");
    const int row = Line("70612000", "Formalité", "1", "", "10");
    EXPECT_TRUE(kvb::ValidFeeCell(note, row, FeeCol::Prix, QStringLiteral("12")).accepted);
}

} // namespace
