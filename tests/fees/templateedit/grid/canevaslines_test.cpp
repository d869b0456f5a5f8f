// The editor's line commands: where added lines go, their numbering, the one stamps and VAT line,
// deleting, duplicating and moving within a rubric.
#include "fees/template/feetemplateload.h"
#include "fees/templateedit/grid/canevaslines.h"
#include "tests/fees/tariff/tariffschemafixture.h"

#include <gtest/gtest.h>

namespace {

using kvb::AddLineRow;
using kvb::CanCol;
using kvb::CanevasDocument;
using kvb::CanevasKind;

class CanevasLinesTest : public kvbtest::TariffSchemaTest {
protected:
    // One text holds the order, the numbering and the rubric of the lines, as in "01:44220000/1
    // 02:47100000/2", so a single comparison also catches a line that is well placed but wrongly
    // numbered. Grid rows count from 1 to RowCount inclusive.
    static QString Accounts(const CanevasDocument& doc)
    {
        QStringList rows;
        for (int r = 1; r <= doc.grid.RowCount(); ++r)
            rows << doc.grid.Cell(r, CanCol::Num) + ':' + doc.grid.Cell(r, CanCol::Compte) + '/' + QString::number(doc.grid.Rubric(r));
        return rows.join(' ');
    }
    // The file name takes part in the placement: 70800000 falls in rubric 3 in REMCLI.can and in
    // rubric 2 in VENTE.can.
    static CanevasDocument Template(const QString& fileName = "VENTE.can")
    {
        CanevasDocument doc;
        doc.folder = kvb::FeeTemplateFolder(0);
        doc.fileName = fileName;
        return doc;
    }
    // Inserts the accounts in one call, with the same nature for all, and drops the result. A test
    // that looks at the notices calls AjoutLignes itself.
    static void Add(CanevasDocument& doc, std::initializer_list<const char*> accounts)
    {
        std::vector<AddLineRow> lines;
        for (const char* account : accounts)
            lines.push_back({account, "Ligne"});
        kvb::AjoutLignes(doc, lines, 0);
    }
};

TEST_F(CanevasLinesTest, PlacementTable)
{
    // Rows do not follow the rubric numbers: in the first case 60000000, of rubric 3, goes below
    // the rubric 4 line and just above the VAT line, which stays last whatever the order of entry.
    // Lines of equal standing keep the order given, as 60000000 then 61000000.
    const struct {
        const char* file;
        std::initializer_list<const char*> accounts;
        const char* expected;
    } cases[] = {
        {"VENTE.can", {"70620000", "44220000", "47100000", "44566000", "70640000", "60000000"},
         "01:44220000/1 02:47100000/2 03:70620000/3 04:70640000/4 05:60000000/3 06:44566000/5"},
        {"VENTE.can", {"60000000", "44566000", "61000000"}, "01:60000000/3 02:61000000/3 03:44566000/5"},
        {"REMCLI.can", {"70800000", "47100000"}, "01:47100000/2 02:70800000/3"},
        {"VENTE.can", {"70800000", "47100000"}, "01:70800000/2 02:47100000/2"},
        {"VENTE.can", {"75000000", "70611000", "70612000"}, "01:70611000/3 02:70612000/3 03:75000000/2"},
    };
    for (const auto& c : cases) {
        CanevasDocument doc = Template(c.file);
        Add(doc, c.accounts);
        EXPECT_EQ(Accounts(doc), c.expected) << c.file;
    }
}

TEST_F(CanevasLinesTest, NewLinesAreMarkedAndTheOneStampsAndVatLineIsKept)
{
    CanevasDocument doc = Template();
    // The order given is not the row order: the stamps line takes row 1, so the sale checked below
    // is row 2.
    Add(doc, {"70620000", "44230000", "44566000"});
    EXPECT_EQ(Accounts(doc), "01:44230000/1 02:70620000/3 03:44566000/5");
    EXPECT_EQ(doc.grid.Cell(2, CanCol::Modif), "NL");
    EXPECT_EQ(doc.grid.Cell(2, CanCol::AddedAt), "0");
    EXPECT_EQ(doc.grid.Cell(2, CanCol::Col7), "20 UV") << "a proportional line of a 1978 template";
    EXPECT_EQ(doc.grid.Cell(2, CanCol::Minimum), "20 UV");
    EXPECT_TRUE(doc.modified);

    // One call refuses both lines, each with its own notice: the first refusal does not stop the
    // check of the second. Row 0 says that nothing was added.
    const kvb::CanevasAddResult refused = kvb::AjoutLignes(doc, {{"44230000", "Timbres"}, {"44566000", "TVA"}}, 0);
    ASSERT_EQ(refused.notices.size(), 2u);
    EXPECT_EQ(refused.notices[0].title, "Impossible d'ajouter");
    EXPECT_EQ(refused.notices[0].text, "Un canevas ne peut contenir qu'une seule ligne TIMBRES !");
    EXPECT_EQ(refused.notices[1].text, "Un canevas ne peut contenir qu'une seule ligne TVA !");
    EXPECT_TRUE(refused.notices[1].critical);
    EXPECT_EQ(refused.row, 0);
    EXPECT_EQ(doc.grid.RowCount(), 3);

    // A semicolon separates the fields of a stored line, as in the Ori text further down, so one
    // inside a nature would shift what follows it.
    const kvb::CanevasAddResult semicolon = kvb::AjoutLignes(doc, {{"47100000", "Frais; divers"}}, 0);
    ASSERT_EQ(semicolon.notices.size(), 1u);
    EXPECT_EQ(semicolon.notices[0].text, QString::fromUtf8("Le point-virgule n'est pas autorisé !"));
    EXPECT_EQ(doc.grid.RowCount(), 3);

    // The nature alone makes the difference: the same account got a minimum of "20 UV" above, and
    // with NEGO it gets none.
    CanevasDocument nego = Template();
    kvb::AjoutLignes(nego, {{"70620000", "NEGO"}}, 0);
    EXPECT_TRUE(nego.grid.Cell(1, CanCol::Minimum).isEmpty());
}

TEST_F(CanevasLinesTest, FormalityTariffIsSettledOrDropped)
{
    // Has to exist before the lines are added, because AjoutLignes looks the tariff up and writes
    // its value, 12, in the price.
    Variable("TII/21", "12", "");
    CanevasDocument doc = Template();
    // An unknown tariff does not cost the line: row 2 is still added, with its tariff emptied, and
    // the notice names XX9.
    const kvb::CanevasAddResult added = kvb::AjoutLignes(doc, {{"70612000", "Formalité", "TII/21"}, {"70612000", "Autre", "XX9"}}, 0);
    EXPECT_EQ(doc.grid.Cell(1, CanCol::Prix), "12");
    ASSERT_EQ(added.notices.size(), 1u);
    EXPECT_EQ(added.notices[0].title, "Attention !");
    EXPECT_EQ(added.notices[0].text, QString::fromUtf8("Le tarif de formalité \"XX9\" n'existe pas !"));
    EXPECT_TRUE(doc.grid.Cell(2, CanCol::Tarif).isEmpty());
}

TEST_F(CanevasLinesTest, DeleteDuplicateAndMove)
{
    CanevasDocument doc = Template();
    Add(doc, {"44220000", "47100000", "47200000", "70620000", "44566000"});
    // The line as it was saved. No other line here has one, and this is what makes SupprimeLigne
    // log this line and not the copy deleted later.
    doc.grid.SetCell(2, CanCol::Ori, "47100000.Ligne;;;;;");

    EXPECT_EQ(kvb::DeleteRefusal(doc, 5), "Il est impossible de supprimer cette ligne.");
    EXPECT_EQ(kvb::DuplicateRefusal(doc, 5), "Il est impossible de dupliquer cette ligne.");
    EXPECT_TRUE(kvb::DeleteRefusal(doc, 2).isEmpty());

    EXPECT_EQ(kvb::DeplaceLigne(doc, 2, true), 2) << "the second line does not move up";
    EXPECT_EQ(kvb::DeplaceLigne(doc, 1, false), 1) << "the first line does not move down";
    EXPECT_EQ(kvb::DeplaceLigne(doc, 3, false), 3) << "not across another rubric";
    // The answer is the row where the line ends up; a refused move answers the row it was given.
    // Ori travels with the line, so 47100000 still has it when row 3 is deleted.
    EXPECT_EQ(kvb::DeplaceLigne(doc, 3, true), 2);
    EXPECT_EQ(Accounts(doc), "01:44220000/1 02:47200000/2 03:47100000/2 04:70620000/3 05:44566000/5");

    // The copy goes right under its original, is marked as new and pushes the VAT line to 06.
    EXPECT_EQ(kvb::DupliqueLigne(doc, 4), 5);
    EXPECT_EQ(doc.grid.Cell(5, CanCol::Col7), "20 UV");
    EXPECT_EQ(doc.grid.Cell(5, CanCol::Modif), "NL");
    EXPECT_EQ(Accounts(doc), "01:44220000/1 02:47200000/2 03:47100000/2 04:70620000/3 05:70620000/3 06:44566000/5");

    // Row 3 holds 47100000 since the move. The answer is 3 again, now the row of the line that
    // moved up into its place.
    EXPECT_EQ(kvb::SupprimeLigne(doc, 3), 3);
    EXPECT_EQ(doc.grid.DeletedLines(), QStringList({"47100000.Ligne;;;;;"}));
    EXPECT_EQ(kvb::SupprimeLigne(doc, 4), 4) << "the copy, the line before the last";
    EXPECT_EQ(doc.grid.DeletedLines().size(), 1) << "a line never saved is not logged";

    CanevasDocument one = Template();
    Add(one, {"70620000"});
    kvb::SupprimeLigne(one, 1);
    EXPECT_EQ(one.grid.RowCount(), 1) << "the last line stays";
}

TEST_F(CanevasLinesTest, LineHundredIsNumberedZeroZero)
{
    CanevasDocument doc = Template();
    for (int i = 0; i < 100; ++i)
        doc.grid.InsertRow(1);
    // Numbers are given by position, after the hundred insertions at row 1. They have two digits,
    // so row 100 shows "00" and a number cannot serve to find a row beyond 99.
    doc.grid.RenumLignes(1);
    EXPECT_EQ(doc.grid.Cell(99, CanCol::Num), "99");
    EXPECT_EQ(doc.grid.Cell(100, CanCol::Num), "00");
}

} // namespace
