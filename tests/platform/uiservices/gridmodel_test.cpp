/*
 * Checks a grid of Variant cells that also keeps captions, widths and locks for its columns, and
 * one current cell. The fixture fills three rows of four columns, which the tests then insert
 * into, cut, resize or address out of range. Three rules recur: a bad position raises error 381
 * and leaves the row count as it was, the current cell is adjusted when rows or columns change,
 * and signals are sent only when a value really changes.
 */
#include "platform/uiservices/gridmodel.h"
#include "tests/support/errornumber.h"

#include <gtest/gtest.h>

namespace {

using platform::Variant;
using platform::ui::GridModel;

// An entry grid: journal, account, label, amount.
class EntryGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.AddRow({"01", "512000", "Virement", Variant(1200.5)});
        grid.AddRow({"01", "411DUPONT", "Virement", Variant(-1200.5)});
        // Three values for four columns: the amount is left out on purpose, to check that it stays
        // Empty.
        grid.AddRow({"70", "421000", "Salaires"});
    }

    // Collects column 1 from top to bottom, so one comparison checks both the number of rows and
    // their order.
    QStringList accounts() const
    {
        QStringList texts;
        for (int row = 0; row < grid.Rows(); ++row)
            texts.append(grid.Cell(row, 1).text());
        return texts;
    }

    GridModel grid{4};
};

TEST_F(EntryGrid, RowsAddedInsertedAndRemoved)
{
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cell(0, 3), Variant(1200.5));
    EXPECT_TRUE(grid.Cell(2, 3).isEmpty()) << "cells not given stay Empty";

    grid.InsertRow(1, {"01", "580000"});
    // An index equal to Rows() is allowed and appends: there are four rows at this point, so the
    // new one becomes row 4.
    grid.InsertRow(grid.Rows(), {"01", "471000"});
    EXPECT_EQ(accounts(), (QStringList{"512000", "580000", "411DUPONT", "421000", "471000"}));

    grid.RemoveRow(0);
    // Row 0 is now the inserted "580000" row, which was given no label.
    grid.SetCell(0, 2, "Remise");
    EXPECT_EQ(grid.Cell(0, 2), Variant("Remise"));
    EXPECT_EQ(accounts(), (QStringList{"580000", "411DUPONT", "421000", "471000"}));

    grid.SetRows(2);
    EXPECT_EQ(accounts(), (QStringList{"580000", "411DUPONT"}));
    // Growing again gives blank rows: row 2 held "421000" before the cut, and that value must not
    // come back.
    grid.SetRows(3);
    EXPECT_TRUE(grid.Cell(2, 1).isEmpty());

    grid.Clear();
    EXPECT_EQ(grid.Rows(), 0);
    // Clear removes rows only; the columns stay.
    EXPECT_EQ(grid.Cols(), 4);
}

TEST_F(EntryGrid, ColumnsGrowAndShrinkWithTheirCells)
{
    grid.SetColumnCaption(3, QStringLiteral("Montant"));
    grid.SetColumnWidth(3, 1500);
    grid.SetColumnLocked(0, true);
    // A column added on the right must leave the settings and cells of the existing ones alone.
    grid.SetCols(5);
    EXPECT_TRUE(grid.Cell(0, 4).isEmpty());
    EXPECT_EQ(grid.ColumnCaption(3), QStringLiteral("Montant"));
    EXPECT_EQ(grid.ColumnWidth(3), 1500);
    EXPECT_TRUE(grid.ColumnLocked(0));
    EXPECT_FALSE(grid.ColumnLocked(1));

    // Columns are cut from the right, so the accounts in column 1 survive.
    grid.SetCols(2);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.Cell(1, 1), Variant("411DUPONT"));
}

TEST_F(EntryGrid, PositionsOutsideTheGridRaise381)
{
    // With three rows and four columns, valid rows are 0 to 2 and valid columns 0 to 3. Most calls
    // use the first index past the end. InsertRow fails only from 4, since 3 would append, and
    // AddRow fails when given five values for four columns.
    const std::vector<std::function<void()>> calls = {
        [&] { grid.Cell(3, 0); },
        [&] { grid.Cell(0, 4); },
        [&] { grid.Cell(-1, 0); },
        [&] { grid.SetCell(0, 9, 1); },
        [&] { grid.InsertRow(4); },
        [&] { grid.RemoveRow(3); },
        [&] { grid.AddRow({1, 2, 3, 4, 5}); },
        [&] { grid.SetColumnCaption(4, "X"); },
        [&] { grid.SetCurrent(0, 4); },
        [&] { grid.SetRows(-1); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(kvbtest::ErrorOf(calls[i]), 381) << "call " << i;
    EXPECT_EQ(grid.Rows(), 3) << "a refused change changes nothing";
}

TEST_F(EntryGrid, CurrentCellStaysOnItsRow)
{
    struct Case {
        const char* what;
        int current;
        std::function<void(GridModel&)> change;
        int expected;
    };
    // Each case starts with three rows. Inserting at or before the current row pushes it down, so
    // 1 becomes 2. Removing the current row keeps the index, which now names the following row,
    // unless it was the last: then 2 falls back to 1. With no rows left it is -1.
    const Case cases[] = {
        {"row inserted before", 1, [](GridModel& g) { g.InsertRow(0); }, 2},
        {"row inserted at it", 1, [](GridModel& g) { g.InsertRow(1); }, 2},
        {"row inserted after", 1, [](GridModel& g) { g.InsertRow(2); }, 1},
        {"row removed before", 2, [](GridModel& g) { g.RemoveRow(0); }, 1},
        {"its row removed", 1, [](GridModel& g) { g.RemoveRow(1); }, 1},
        {"last row removed while on it", 2, [](GridModel& g) { g.RemoveRow(2); }, 1},
        {"rows cut below it", 2, [](GridModel& g) { g.SetRows(1); }, 0},
        {"all rows removed", 1, [](GridModel& g) { g.Clear(); }, -1},
    };
    for (const Case& c : cases) {
        // A fresh grid for each case, so no change carries over to the next.
        GridModel g(2);
        g.SetRows(3);
        g.SetCurrent(c.current, 1);
        c.change(g);
        EXPECT_EQ(g.Row(), c.expected) << c.what;
        // The column is untouched by row changes, even when Clear has set the row to -1.
        EXPECT_EQ(g.Col(), 1) << c.what;
    }
}

TEST(GridModel, CurrentCellAppearsWithTheFirstRowAndColumn)
{
    GridModel grid;
    EXPECT_EQ(grid.Row(), -1);
    EXPECT_EQ(grid.Col(), -1);
    grid.SetCols(3);
    EXPECT_EQ(grid.Col(), 0);
    // Row and column are tracked separately: columns alone give a current column but no current
    // row.
    EXPECT_EQ(grid.Row(), -1);
    grid.AddRow();
    EXPECT_EQ(grid.Row(), 0);
    grid.SetCol(2);
    // Column 2 no longer exists, so the current column falls back to the last one left, 0.
    grid.SetCols(1);
    EXPECT_EQ(grid.Col(), 0);
}

TEST_F(EntryGrid, NotifiesRealChangesOnly)
{
    QList<QPair<int, int>> changed;
    QList<QPair<int, int>> current;
    QObject::connect(&grid, &GridModel::cellChanged, [&](int row, int col) { changed.append({row, col}); });
    QObject::connect(&grid, &GridModel::currentChanged, [&](int row, int col) { current.append({row, col}); });

    // The fixture already put "Virement" in this cell, so writing it again must send no signal;
    // only the change to "Chèque" counts.
    grid.SetCell(1, 2, "Virement");
    grid.SetCell(1, 2, "Chèque");
    grid.SetCurrent(2, 3);
    // Selecting the cell that is already current must stay silent too.
    grid.SetCurrent(2, 3);
    EXPECT_EQ(changed, (QList<QPair<int, int>>{{1, 2}}));
    EXPECT_EQ(current, (QList<QPair<int, int>>{{2, 3}}));
}

} // namespace
