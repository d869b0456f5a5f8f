#include "platform/ui/controls/columnfit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

using platform::ui::SetColumnWidthToFit;

class ColumnFitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.setHorizontalHeaderLabels({QStringLiteral("N°Ecr."), QStringLiteral("Compte"), QStringLiteral("Libellé")});
        grid.resize(600, 300);
        grid.show();
    }

    void put(int row, int col, const QString& text) { grid.setItem(row, col, new QTableWidgetItem(text)); }
    int valuesWidth(int col) const { return static_cast<const QAbstractItemView&>(grid).sizeHintForColumn(col); }

    QTableWidget grid{3, 3};
};

TEST_F(ColumnFitTest, ANarrowColumnGrowsToItsCaptionAndValues)
{
    put(0, 1, QStringLiteral("4110-00012345"));
    SetColumnWidthToFit(grid, 0, 10);
    SetColumnWidthToFit(grid, 1, 10);
    EXPECT_GE(grid.columnWidth(0), grid.horizontalHeader()->sectionSizeHint(0)) << "the caption whole";
    EXPECT_GE(grid.columnWidth(1), valuesWidth(1)) << "the value whole";
    EXPECT_GT(grid.columnWidth(1), 10);
}

TEST_F(ColumnFitTest, AWideColumnKeepsItsWidth)
{
    put(0, 2, QStringLiteral("VIR"));
    SetColumnWidthToFit(grid, 2, 400);
    EXPECT_EQ(grid.columnWidth(2), 400);
}

TEST_F(ColumnFitTest, ValuesComingLaterWidenTheColumnOnce)
{
    SetColumnWidthToFit(grid, 0, 10);
    const int captionOnly = grid.columnWidth(0);
    put(1, 0, QStringLiteral("000000123456789"));
    QApplication::processEvents();
    EXPECT_GT(grid.columnWidth(0), captionOnly);
    EXPECT_GE(grid.columnWidth(0), valuesWidth(0));
}

TEST_F(ColumnFitTest, AGridThatWrapsGrowsToItsLongestWordAndOneThatDoesNotToTheWholeValue)
{
    const QString label = QStringLiteral("PRELEVEMENTS OBLIGATOIRES ET SOCIAUX");
    const QFontMetrics metrics(grid.font());
    put(0, 2, label);
    SetColumnWidthToFit(grid, 2, 10);
    EXPECT_GE(grid.columnWidth(2), metrics.horizontalAdvance(QStringLiteral("OBLIGATOIRES")));
    EXPECT_LT(grid.columnWidth(2), metrics.horizontalAdvance(label)) << "the other words go to the next line";

    grid.setWordWrap(false);
    SetColumnWidthToFit(grid, 2, 10);
    EXPECT_GE(grid.columnWidth(2), metrics.horizontalAdvance(label));
}

TEST_F(ColumnFitTest, ColumnsGrownPastTheGridTakeTheRoomOfAColumnGivenMoreThanItNeeds)
{
    put(0, 0, QStringLiteral("000000123456789"));
    put(0, 1, QStringLiteral("4110-00012345678"));
    put(0, 2, QStringLiteral("VIR"));
    SetColumnWidthToFit(grid, 0, 10);
    SetColumnWidthToFit(grid, 1, 10);
    SetColumnWidthToFit(grid, 2, 560);
    QApplication::processEvents();
    const int available = grid.maximumViewportSize().width() - grid.verticalScrollBar()->sizeHint().width();
    EXPECT_LE(grid.horizontalHeader()->length(), available) << "no column behind a scroll";
    EXPECT_GE(grid.columnWidth(0), valuesWidth(0));
    EXPECT_GE(grid.columnWidth(1), valuesWidth(1));
    EXPECT_LT(grid.columnWidth(2), 560);
    EXPECT_GE(grid.columnWidth(2), valuesWidth(2));

    // A wider grid gives the column its width back.
    grid.resize(1200, 300);
    QApplication::processEvents();
    EXPECT_EQ(grid.columnWidth(2), 560);
}

} // namespace
