#include "accounts/ui/account/accountwindows.h"
#include "accounts/ui/search/dfindcpt.h"
#include "accounts/ui/account/fcpt.h"
#include "accounts/ui/tabs/indivgrideditor.h"
#include "accounts/ui/tabs/oppogrideditor.h"
#include "platform/vb/variant/conversions.h"
#include "tests/accounts/ui/account/accountwindowsfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class GridLists : public kvbtest::AccountWindowsTest {
protected:
    void addMoreAccounts() override
    {
        db.Execute("INSERT INTO TIERS (REF, ADR1) VALUES ('HERM', 'L''HERMITE')");
        coOwner = addAccount("4112", "8", "DUPONT");
        otherClass = addAccount("4110", "9", "DUPONT CLIENT");
    }
    // Types text into the open editor and leaves it with key.
    static void type(kvb::FlexGridEditor& editor, const QString& text, Qt::Key key = Qt::Key_Tab,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_FALSE(editor.Editor()->isHidden());
        editor.Editor()->setText(text);
        QTest::keyClick(editor.Editor(), key, modifiers);
    }
    static QStringList row(const QTableWidget& grid, int r, int columns)
    {
        QStringList cells;
        for (int col = 1; col <= columns; ++col)
            cells.append(grid.item(r, col) != nullptr ? grid.item(r, col)->text() : QString());
        return cells;
    }
    qint32 coOwner = 0, otherClass = 0;
};

TEST_F(GridLists, OppositionsAreEditedInTheGrid)
{
    ASSERT_EQ(kvb::OpenFicheCpt(first, 0, 0, false, false), 1);
    kvb::FCpt& w = window(1);
    w.SSTab1->setCurrentIndex(6);
    kvb::OppoGridEditor& editor = *w.OppoEditor;
    editor.Command3_Click(0);
    EXPECT_EQ(editor.currentRow, 1);
    EXPECT_EQ(editor.currentCol, 1);
    EXPECT_EQ(w.Modif, "*");

    type(editor, "SAISIE");
    type(editor, "10000000");
    EXPECT_EQ(editor.currentCol, 2) << "FCpt refuses ten millions";
    EXPECT_EQ(editor.Editor()->text(), "");
    type(editor, "1500");
    type(editor, "32/13");
    EXPECT_EQ(editor.currentCol, 3) << "not a date";
    type(editor, "5/2");
    type(editor, "l'hermite");
    type(editor, "");
    EXPECT_EQ(row(*w.MSFlexGrid1, 0, 5), QStringList({"SAISIE", "1 500,00", "05/02/2024", "HERM", ""}));
    EXPECT_EQ(w.MSFlexGrid1->rowCount(), 2) << "Tab from the last cell of the last row adds a row";
    EXPECT_EQ(editor.currentRow, 2);
    EXPECT_EQ(editor.currentCol, 1);

    // Shift+Tab goes back to the last cell of the row above; emptying the motive removes the row.
    type(editor, "AVIS", Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(editor.currentRow, 1);
    EXPECT_EQ(editor.currentCol, 5);
    editor.GridClick(2, 1);
    type(editor, "  ");
    EXPECT_EQ(w.MSFlexGrid1->rowCount(), 1);
    EXPECT_TRUE(editor.Editor()->isHidden());

    // Shift+Tab from the first cell stays there.
    editor.GridClick(1, 1);
    type(editor, "SAISIE", Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(editor.currentRow, 1);
    EXPECT_EQ(editor.currentCol, 1);

    // "Insérer" puts an empty row before the current one.
    editor.Command3_Click(1);
    EXPECT_EQ(w.MSFlexGrid1->rowCount(), 2);
    EXPECT_EQ(row(*w.MSFlexGrid1, 1, 1), QStringList{"SAISIE"});
    type(editor, "AVIS", Qt::Key_Return);
    editor.Command3_Click(2);
    EXPECT_EQ(w.MSFlexGrid1->rowCount(), 1);
    EXPECT_EQ(row(*w.MSFlexGrid1, 0, 1), QStringList{"SAISIE"});
}

TEST_F(GridLists, TheRentWindowTakesLargerOppositions)
{
    ASSERT_EQ(kvb::OpenFicheCpt(owner, 0, 0, false, false), 2);
    window(2).SSTab1->setCurrentIndex(7);
    kvb::OppoGridEditor& editor = *window(2).OppoEditor;
    editor.Command3_Click(0);
    type(editor, "SAISIE");
    type(editor, "10000000");
    EXPECT_EQ(row(*window(2).MSFlexGrid1, 0, 2), QStringList({"SAISIE", "10 000 000,00"}));
}

TEST_F(GridLists, CoOwnersAndTheirShares)
{
    ASSERT_EQ(kvb::OpenFicheCpt(owner, 0, 0, false, false), 2);
    kvb::FCpt& w = window(2);
    w.SSTab1->setCurrentIndex(6);
    kvb::IndivGridEditor& editor = *w.IndivEditor;
    editor.Command3_Click(5);
    ASSERT_EQ(editor.currentCol, 1);

    // The owner itself, an account of another class: refused, the cell emptied.
    type(editor, "DURAND");
    EXPECT_EQ(editor.currentCol, 1);
    EXPECT_EQ(editor.Editor()->text(), "");
    EXPECT_EQ(w.MSFlexGrid2->item(0, 0)->text(), "0");
    type(editor, "DUPONT CLIENT");
    EXPECT_EQ(editor.currentCol, 1) << "the client account is not in the class: none found";

    type(editor, "DUPONT");
    EXPECT_EQ(editor.currentCol, 2);
    EXPECT_EQ(w.MSFlexGrid2->item(0, 0)->text(), QString::number(coOwner));
    EXPECT_TRUE(w.MSFlexGrid2->item(0, 1)->text().endsWith(" DUPONT"));

    type(editor, "");
    EXPECT_EQ(editor.currentCol, 2) << "an empty share keeps the cell";
    type(editor, "100");
    EXPECT_EQ(editor.currentCol, 2) << "above 99";
    EXPECT_EQ(w.MSFlexGrid2->item(0, 2)->text(), "100");
    type(editor, "50", Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(w.MSFlexGrid2->item(0, 2)->text(), "50,00 %");
    EXPECT_EQ(editor.currentCol, 1);

    // The same account again on a second row is refused.
    editor.Command3_Click(5);
    type(editor, "DUPONT");
    EXPECT_EQ(editor.currentRow, 2);
    EXPECT_EQ(editor.currentCol, 1);
    editor.Command3_Click(3);
    EXPECT_EQ(w.MSFlexGrid2->rowCount(), 1);
}

TEST_F(GridLists, OppositionsEditedInTheGridAreRewrittenByTheSave)
{
    db.Execute("INSERT INTO OPPO (NUMCPT, MOTIF, MT) VALUES (?, 'ANCIENNE', 10)", {first});
    ASSERT_EQ(kvb::OpenFicheCpt(first, 0, 0, false, false), 1);
    kvb::FCpt& w = window(1);
    ASSERT_EQ(w.MSFlexGrid1->rowCount(), 1);
    w.SSTab1->setCurrentIndex(6);
    kvb::OppoGridEditor& editor = *w.OppoEditor;
    editor.Command3_Click(0);
    type(editor, "SAISIE");
    type(editor, "1500");
    type(editor, "5/2");
    type(editor, "l'hermite");
    type(editor, "");
    type(editor, "  ");
    editor.GridClick(1, 1);
    type(editor, "  ");
    ASSERT_EQ(w.MSFlexGrid1->rowCount(), 1) << "the old opposition removed, the new one kept";

    w.Toolbar[4].click();
    platform::db::Recordset rs = db.OpenRecordset("SELECT MOTIF, MT, TIERS FROM OPPO WHERE NUMCPT=?", 0, {first});
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(platform::CStr(rs.Value(0)), "SAISIE");
    EXPECT_DOUBLE_EQ(platform::CDbl(rs.Value(1)), 1500);
    EXPECT_EQ(platform::CStr(rs.Value(2)), "HERM");
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof()) << "one row: the grid's";
    rs.Close();
    EXPECT_EQ(w.MSFlexGrid1->rowCount(), 1) << "the card reloaded from the saved rows";
}

TEST_F(GridLists, CoOwnerSharesMustMakeTheWholeToBeSaved)
{
    ASSERT_EQ(kvb::OpenFicheCpt(owner, 0, 0, false, false), 2);
    kvb::FCpt& w = window(2);
    w.SSTab1->setCurrentIndex(6);
    kvb::IndivGridEditor& editor = *w.IndivEditor;
    editor.Command3_Click(5);
    type(editor, "DUPONT");
    type(editor, "40", Qt::Key_Return);
    ASSERT_EQ(w.MSFlexGrid2->item(0, 2)->text(), "40,00 %");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK,
                             "L'addition des parts de l'indivision doit être égale à 100 % et vaut actuellement 40,00 %");
        w.Toolbar[4].click();
    }
    EXPECT_EQ(platform::CLng(db.OpenRecordset("SELECT COUNT(*) FROM INDIV", 0).Value(0)), 0) << "nothing saved";
    EXPECT_EQ(w.Modif, "*");

    w.MSFlexGrid2->item(0, 2)->setText("1");
    w.Toolbar[4].click();
    platform::db::Recordset rs = db.OpenRecordset("SELECT NUMCPT, PART FROM INDIV WHERE NUMPROP=?", 0, {owner});
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(platform::CLng(rs.Value(0)), coOwner);
    EXPECT_EQ(platform::CStr(rs.Value(1)), "1");
    rs.Close();
}

} // namespace
