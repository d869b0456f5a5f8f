#include "core/ui/forms/controls/gridcelleditor.h"
#include "rents/ui/lease/dcharges.h"
#include "tests/rents/rentsdbfixture.h"
#include "tests/support/whenshownmodal.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class DChargesTest : public kvbtest::RentsDbTest {
protected:
    void SetUp() override
    {
        RentsDbTest::SetUp();
        dialog.Load();
    }
    void TearDown() override
    {
        if (dialog.IsLoaded())
            dialog.Unload();
        RentsDbTest::TearDown();
    }
    // Types text into the open editor and leaves it with key.
    void type(const QString& text, Qt::Key key = Qt::Key_Tab, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_FALSE(editor().Editor()->isHidden());
        editor().Editor()->setText(text);
        QTest::keyClick(editor().Editor(), key, modifiers);
    }
    kvb::GridCellEditor& editor() { return dialog.Editor(); }
    QStringList row(int r)
    {
        QStringList cells;
        for (int col = 1; col <= 5; ++col)
            cells << editor().Cell(r, col);
        return cells;
    }
    int rows() const { return dialog.MSFlexGrid1->rowCount(); }

    kvb::DCharges dialog;
};

TEST_F(DChargesTest, EmptyDetailOpensAnEmptyGrid)
{
    dialog.init(QStringLiteral("Autres charges (Montants annuels)"), QString());
    EXPECT_EQ(dialog.Caption(), "Autres charges (Montants annuels)");
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(dialog.lTot->text(), "0,00");
    EXPECT_EQ(dialog.GetChAutDet(), "");
}

TEST_F(DChargesTest, LinesTypedCellByCell)
{
    dialog.init(QStringLiteral("Autres charges (Montants annuels)"), QStringLiteral("OM\tORDURES\t120\t\t\t"));
    EXPECT_EQ(row(1), QStringList({"OM", "ORDURES", "120,00", "", ""}));
    dialog.Command1_Click(0);
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(editor().currentRow, 2);
    EXPECT_EQ(editor().currentCol, 1);
    EXPECT_EQ(editor().Editor()->maxLength(), 5);

    // Typed letters become capitals; an unknown code and an empty label keep the editor in place.
    QTest::keyClicks(editor().Editor(), "xy");
    EXPECT_EQ(editor().Editor()->text(), "XY");
    QTest::keyClick(editor().Editor(), Qt::Key_Tab);
    EXPECT_EQ(editor().currentCol, 1) << "XY is no code";
    type("cl");
    EXPECT_EQ(editor().currentCol, 2);
    EXPECT_EQ(editor().Editor()->maxLength(), 30);
    type("");
    EXPECT_EQ(editor().currentCol, 2) << "an empty label stays";
    type("  CONVENTION  ");
    type("100000");
    EXPECT_EQ(editor().currentCol, 3) << "above 99 999,99";
    type("99999,99", Qt::Key_Return);
    EXPECT_EQ(dialog.lTot->text(), "100 119,99");
    type("32/13");
    EXPECT_EQ(editor().currentCol, 4) << "not a date";
    type("1/1");
    type("");
    EXPECT_EQ(row(2), QStringList({"CL", "CONVENTION", "99 999,99", "01/01/2026", ""}));
    EXPECT_EQ(rows(), 3) << "Tab after the last cell of the last row adds a row";

    // Shift+Tab goes back to the last cell of the row above, not above the first cell.
    type("CL", Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(editor().currentRow, 2);
    EXPECT_EQ(editor().currentCol, 5);
    EXPECT_EQ(editor().Cell(3, 1), "CL");
    editor().GridClick(1, 1);
    type("OM", Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(editor().currentRow, 1);
    EXPECT_EQ(editor().currentCol, 1);

    dialog.Command1_Click(2);
    EXPECT_EQ(dialog.retVal, 1);
    EXPECT_EQ(dialog.GetChAutDet(), "OM\tORDURES\t120,00\t\t\t\rCL\tCONVENTION\t99 999,99\t01/01/2026\t\t")
        << "the empty third row is left out";
}

TEST_F(DChargesTest, EmptiedCodeOfAZeroRowRemovesIt)
{
    dialog.init(QStringLiteral("T"), QStringLiteral("OM\tA\t10\t\t\t\rCL\tB\t20\t\t\t"));
    dialog.Command1_Click(0);
    EXPECT_EQ(rows(), 3);
    type("  ");
    EXPECT_EQ(rows(), 2);
    EXPECT_FALSE(editor().Editor()->isHidden()) << "the editor goes back on a remaining row";
    EXPECT_EQ(editor().currentRow, 2);

    // A code emptied on a row that has an amount is refused.
    type("  ");
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(editor().currentCol, 1);
}

TEST_F(DChargesTest, InsertAndDeleteRows)
{
    dialog.init(QStringLiteral("T"), QStringLiteral("OM\tA\t10\t\t\t\rCL\tB\t20\t\t\t"));
    editor().GridClick(2, 3);
    dialog.Command1_Click(1);
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(editor().currentRow, 2);
    EXPECT_EQ(row(3), QStringList({"CL", "B", "20,00", "", ""}));
    type("RL");
    type("REMB");
    type("5");
    EXPECT_EQ(dialog.lTot->text(), "35,00");

    editor().GridClick(1, 2);
    dialog.Command1_Click(4);
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(dialog.lTot->text(), "25,00");
    EXPECT_EQ(editor().currentRow, 1);
    dialog.Command1_Click(4);
    dialog.Command1_Click(4);
    EXPECT_EQ(rows(), 1) << "one empty row is always offered";
    EXPECT_EQ(row(1), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(dialog.GetChAutDet(), "");
}

TEST_F(DChargesTest, OkOnlyReturnsAChangedDetail)
{
    dialog.Unload(); // the dialog of each call is the only one
    QString detail = QStringLiteral("OM\tA\t10,00\t\t\t");
    kvbtest::WhenShownModal<kvb::DCharges>([](kvb::DCharges& shown) { shown.Command1_Click(2); });
    EXPECT_FALSE(kvb::EditChargesDetail(QStringLiteral("T"), detail));

    kvbtest::WhenShownModal<kvb::DCharges>([](kvb::DCharges& shown) {
        shown.Editor().GridClick(1, 3);
        shown.Editor().Editor()->setText(QStringLiteral("12"));
        shown.Command1_Click(2);
    });
    EXPECT_TRUE(kvb::EditChargesDetail(QStringLiteral("T"), detail));
    EXPECT_EQ(detail, "OM\tA\t12,00\t\t\t");

    kvbtest::WhenShownModal<kvb::DCharges>([](kvb::DCharges& shown) {
        shown.Editor().GridClick(1, 3);
        shown.Editor().Editor()->setText(QStringLiteral("99"));
        shown.Command1_Click(3);
    });
    EXPECT_FALSE(kvb::EditChargesDetail(QStringLiteral("T"), detail));
    EXPECT_EQ(detail, "OM\tA\t12,00\t\t\t");
}

} // namespace
