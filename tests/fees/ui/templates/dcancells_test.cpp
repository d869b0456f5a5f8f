// The template editor's cells that open a dialog, driven offscreen from "Traitement des canevas...":
// the stamps of a deed before 2006 through DTim, emptied without it from 2006 on, the statistics
// code of a 1978 proportional line through DStatImmo; and the editor's typing rules (capitals, the
// label's width).
#include "core/settings/uppercaseentry.h"
#include "fees/ui/note/articlepanelview.h"
#include "fees/ui/dialogs/dstatimmo.h"
#include "fees/ui/dialogs/dtim.h"
#include "platform/uiservices/twips.h"
#include "tests/fees/ui/templates/dcanfixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QLineEdit>

namespace {

using kvb::CanCol;
using kvb::DCan;

class DCanCellsTest : public kvbtest::DCanTest {
protected:
    void SetUp() override
    {
        DCanTest::SetUp();
        for (const char* account : {"44230000", "70680000"})
            db.Execute("INSERT INTO CPT (NCPT, LIB, CLASSE, TYPE, CLOSAISIE) VALUES (?, 'Compte', '', 0, 0)", {QString::fromLatin1(account)});
        // Placed on reading: the stamps, the disbursement, then the two emolument lines.
        kvb::WriteFileText("DEC=,\r\nSEP= \r\n'ACTE.can\r\n'\r\nEXIT=GOTO445\r\n44230000.Timbres;1 000+250;;;;\r\n"
                           "70620000.Vente;1;;;;\r\n70680000.Emolument partagé;;;;;\r\n47100000.Debours;1;;;;\r\n",
                           kvb::FeeTemplateFolder(0) + "ACTE.can");
    }
    void TearDown() override
    {
        kvb::SetUpperCaseEntry(false);
        DCanTest::TearDown();
    }
    static QString Cell(const DCan& window, int row, CanCol col) { return window.MSFlexGrid1->item(row - 1, int(col))->text(); }
};

TEST_F(DCanCellsTest, StampsOfADeedBefore2006GoThroughTheirDialog)
{
    kvb::WritePref(kvb::Pref::DateComptable, "15/03/2005");
    DCan* window = OpenTemplate("ACTE");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Cell(*window, 1, CanCol::Qte), "1 000+250");

    kvbtest::WhenShownModal<kvb::DTim>([](kvb::DTim& dialog) {
        EXPECT_EQ(dialog.Text1[0].text(), "1000");
        EXPECT_EQ(dialog.Text1[1].text(), "250");
        dialog.Text1[1].setText("300");
        dialog.Command1[0].click();
    });
    ClickCell(*window, 1, int(CanCol::Qte));
    EXPECT_EQ(Cell(*window, 1, CanCol::Qte), "1 000+300");
    EXPECT_TRUE(window->doc.modified);
    EXPECT_EQ(window->edit, (kvb::CanCell{2, 3})) << "the edit goes on to the next line's quantity";
    EXPECT_TRUE(window->Text1->isVisible());

    kvbtest::WhenShownModal<kvb::DTim>([](kvb::DTim& dialog) { dialog.Command1[1].click(); });
    ClickCell(*window, 1, int(CanCol::Qte));
    EXPECT_EQ(Cell(*window, 1, CanCol::Qte), "1 000+300") << "a cancelled dialog changes nothing";
    EXPECT_FALSE(window->Text1->isVisible());
}

TEST_F(DCanCellsTest, StampsAreEmptiedWithoutTheDialogFrom2006)
{
    DCan* window = OpenTemplate("ACTE");
    ASSERT_NE(window, nullptr);
    ClickCell(*window, 1, int(CanCol::Qte));
    EXPECT_EQ(Cell(*window, 1, CanCol::Qte), "");
    EXPECT_EQ(window->edit, (kvb::CanCell{2, 3}));
}

TEST_F(DCanCellsTest, AProportionalTariffOf1978AsksItsStatisticsCode)
{
    DCan* window = OpenTemplate("ACTE");
    ASSERT_NE(window, nullptr);
    ClickCell(*window, 3, int(CanCol::Tarif));
    ASSERT_TRUE(window->Text1->isVisible());
    kvbtest::WhenShownModal<kvb::DStatImmo>([window](kvb::DStatImmo& dialog) {
        EXPECT_EQ(dialog.Caption(), QStringLiteral("Statistique : \"Vente\""));
        EXPECT_FALSE(window->MSFlexGrid1->isEnabled()) << "the grid waits for the dialog";
        dialog.List1[2].setCurrentRow(2);
        dialog.List1[3].setCurrentRow(3);
        dialog.Command1->click();
    });
    window->Text1->setText("92");
    QTest::keyClick(window->Text1, Qt::Key_Return);
    EXPECT_EQ(Cell(*window, 3, CanCol::Tarif), "TI/92");
    EXPECT_EQ(window->doc.grid.Cell(3, CanCol::Nego), "A");
    EXPECT_EQ(window->doc.grid.Cell(3, CanCol::Type), "AG");
    EXPECT_TRUE(window->MSFlexGrid1->isEnabled());
    EXPECT_EQ(window->edit, (kvb::CanCell{3, 5}));

    ClickCell(*window, 3, int(CanCol::Tarif));
    window->Text1->setText("12");
    QTest::keyClick(window->Text1, Qt::Key_Return);
    EXPECT_EQ(Cell(*window, 3, CanCol::Tarif), "TI/12") << "another number is its code, without the dialog";
}

TEST_F(DCanCellsTest, AccountsInCapitalsAndTheLabelHeldToItsWidth)
{
    kvb::SetUpperCaseEntry(true);
    DCan* window = OpenTemplate("ACTE");
    ASSERT_NE(window, nullptr);
    ClickCell(*window, 2, int(CanCol::Compte));
    window->Text1->clear();
    QTest::keyClicks(window->Text1, "4710000x");
    EXPECT_EQ(window->Text1->text(), "4710000X");
    QTest::keyClick(window->Text1, Qt::Key_Return);
    EXPECT_EQ(Cell(*window, 2, CanCol::Compte), "4710000X");

    window->Text1->clear();
    QTest::keyClicks(window->Text1, QString(200, u'W'));
    const QString kept = window->Text1->text();
    EXPECT_LT(kept.size(), 200);
    EXPECT_GT(kept.size(), 0);
    const int room = platform::ui::TwipsToPixelsX(3730) - platform::ui::TwipsToPixelsX(75);
    EXPECT_LE(QFontMetrics(window->font()).horizontalAdvance(kept), room);
    EXPECT_GT(QFontMetrics(window->font()).horizontalAdvance(kept + u'W'), room);
    QTest::keyClicks(window->Text1, "W");
    EXPECT_EQ(window->Text1->text(), kept);
    QTest::keyClick(window->Text1, Qt::Key_Backspace);
    QTest::keyClicks(window->Text1, "x");
    EXPECT_TRUE(window->Text1->text().endsWith(u'x')) << "the label is typed as it comes, capitals or not";
}

TEST_F(DCanCellsTest, TheWheelMovesThreeRowsATurnAndClosesTheEdit)
{
    DCan* window = OpenTemplate("ACTE");
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 60; ++i)
        kvb::AjoutLignes(window->doc, {{"47100000", QStringLiteral("Ligne %1").arg(i)}}, 0);
    window->RefreshGrid();
    window->MSFlexGrid1->setFixedHeight(200);
    QApplication::processEvents();
    ASSERT_GT(window->MSFlexGrid1->verticalScrollBar()->maximum(), 0);
    ASSERT_TRUE(window->Text1->isVisible());
    const auto turn = [window](int delta) { window->doMouseWheel(qint32(quint32(quint16(qint16(delta))) << 16)); };
    turn(-120);
    EXPECT_EQ(window->MSFlexGrid1->rowAt(0), 3) << "towards the user: down";
    EXPECT_FALSE(window->Text1->isVisible()) << "the scroll closed the edit";
    turn(120);
    turn(120);
    EXPECT_EQ(window->MSFlexGrid1->rowAt(0), 0) << "not above the first line";
}

TEST_F(DCanCellsTest, TheArticlePanelShowsOnTheTariffOfAKnownArticle)
{
    Article({.number = 40, .reference = "A. 444-91", .lib = "Vente", .value = "S;3,945;6500;1,627;17000;1,085;60000;0,814;"});
    QDir().mkpath(platform::MapPath(kvb::FeeTemplateFolder(1)));
    kvb::WriteFileText("DEC=,\r\nSEP= \r\n'AN.can\r\n'\r\nEXIT=GOTO445\r\n70620000.Vente;1;A. 444-91;40;;\r\n"
                       "47100000.Debours;1;;;;\r\n",
                       kvb::FeeTemplateFolder(1) + "AN.can");
    openingDecree = QStringLiteral("1");
    DCan* window = OpenTemplate("AN");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->doc.Millesime(), 1);
    ClickCell(*window, 2, int(CanCol::Tarif));
    ASSERT_EQ(window->edit, (kvb::CanCell{2, 4}));
    ASSERT_NE(window->T5_Picture, nullptr);
    EXPECT_TRUE(window->T5_Picture->isVisible());
    EXPECT_GT(window->T5_Picture->y(), window->Text1->y()) << "under the editor";
    ClickCell(*window, 1, int(CanCol::Nature));
    EXPECT_FALSE(window->T5_Picture->isVisible()) << "another line, no article";
}

} // namespace
