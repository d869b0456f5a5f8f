#include "platform/ui/controls/gridview.h"
#include "platform/uiservices/twips.h"

#include <QHeaderView>
#include <gtest/gtest.h>

namespace {

using platform::Variant;
using platform::ui::GridModel;
using platform::ui::GridView;

class ShownGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.SetColumnCaption(0, QStringLiteral("Compte"));
        grid.SetColumnCaption(1, QStringLiteral("Montant"));
        grid.SetColumnWidth(0, 1500);
        grid.SetColumnLocked(0, true);
        grid.AddRow({"512000", Variant()});
        grid.AddRow({"411DUPONT", Variant::Null()});
        view.show();
    }

    QAbstractItemModel& items() { return *view.model(); }

    GridModel grid{2};
    GridView view{grid};
};

TEST_F(ShownGrid, ShowsTheCellsAndCaptions)
{
    EXPECT_EQ(items().rowCount(), 2);
    EXPECT_EQ(items().columnCount(), 2);
    EXPECT_EQ(items().data(items().index(1, 0)).toString(), QStringLiteral("411DUPONT"));
    EXPECT_EQ(items().data(items().index(1, 1)).toString(), QString()) << "Null shows blank";
    EXPECT_EQ(items().headerData(1, Qt::Horizontal).toString(), QStringLiteral("Montant"));
    EXPECT_EQ(view.columnWidth(0), platform::ui::TwipsToPixelsX(1500));

    view.Adapter().SetCellText([](const Variant& v) { return v.isEmpty() ? QStringLiteral("-") : v.text(); });
    EXPECT_EQ(items().data(items().index(0, 1)).toString(), QStringLiteral("-"));
}

TEST_F(ShownGrid, FollowsTheModel)
{
    grid.InsertRow(0, {"580000"});
    grid.SetCell(2, 0, "411MARTIN");
    grid.SetColumnCaption(0, QStringLiteral("N° compte"));
    grid.SetColumnWidth(1, 3000);
    EXPECT_EQ(items().rowCount(), 3);
    EXPECT_EQ(items().data(items().index(0, 0)).toString(), QStringLiteral("580000"));
    EXPECT_EQ(items().data(items().index(2, 0)).toString(), QStringLiteral("411MARTIN"));
    EXPECT_EQ(items().headerData(0, Qt::Horizontal).toString(), QStringLiteral("N° compte"));
    EXPECT_EQ(view.columnWidth(1), platform::ui::TwipsToPixelsX(3000));

    grid.SetCols(3);
    EXPECT_EQ(items().columnCount(), 3);
    grid.Clear();
    EXPECT_EQ(items().rowCount(), 0);
}

TEST_F(ShownGrid, EditsComeBackAsTextCellsExceptInLockedColumns)
{
    EXPECT_TRUE(items().setData(items().index(0, 1), QStringLiteral("12,50")));
    EXPECT_EQ(grid.Cell(0, 1), Variant("12,50"));
    EXPECT_TRUE(items().flags(items().index(0, 1)).testFlag(Qt::ItemIsEditable));

    EXPECT_FALSE(items().flags(items().index(0, 0)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(items().setData(items().index(0, 0), QStringLiteral("999")));
    EXPECT_EQ(grid.Cell(0, 0), Variant("512000"));
}

TEST_F(ShownGrid, CurrentCellInStepBothWays)
{
    grid.SetCurrent(1, 1);
    EXPECT_EQ(view.currentIndex(), items().index(1, 1));

    view.setCurrentIndex(items().index(0, 0));
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(grid.Col(), 0);

    grid.InsertRow(0);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(view.currentIndex(), items().index(1, 0));
}

} // namespace
