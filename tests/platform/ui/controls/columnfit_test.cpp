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

// Amounts take the room of the largest amount their field holds, on one line even in a grid that
// wraps; dates the room of a date; a column that mixes them with words is measured on its values.
TEST_F(ColumnFitTest, AmountsAndDatesTakeTheRoomOfTheLargestValueTheirFieldHolds)
{
    const QFontMetrics metrics(grid.font());
    const struct {
        QStringList values;
        QString room; // "" for the values themselves
    } cases[] = {
        {{"1 132 961,51", "12,00"}, "-999 999 999,99"},
        {{"961,51 D", "1 000,00 C"}, "-999 999 999,99 D"},
        {{"-0,50"}, "-999 999 999,99"},
        {{"15/12/2024", "01/01/2025"}, "00/00/0000"},
        {{"12,00", "VIR"}, ""},
        {{"2024"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values.join(u'|').toStdString());
        for (int row = 0; row < 3; ++row)
            put(row, 2, c.values.value(row));
        SetColumnWidthToFit(grid, 2, 10);
        QApplication::processEvents();
        if (c.room.isEmpty())
            EXPECT_LT(grid.columnWidth(2), metrics.horizontalAdvance(QStringLiteral("-999 999 999,99")));
        else
            EXPECT_GT(grid.columnWidth(2), metrics.horizontalAdvance(c.room));
    }
}

TEST_F(ColumnFitTest, ColumnsGrownPastTheGridTakeTheRoomOfAColumnGivenMoreThanItNeeds)
{
    put(0, 0, QStringLiteral("000000123456789"));
    put(0, 1, QStringLiteral("4110-00012345678"));
    put(0, 2, QStringLiteral("VIR"));
    SetColumnWidthToFit(grid, 0, 10);
    SetColumnWidthToFit(grid, 1, 10);
    SetColumnWidthToFit(grid, 2, 560, platform::ui::ColumnRoom::TakesWhatIsLeft);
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

// A grid designed wider than its window keeps its designed widths and scrolls: a designed column
// gives back what the fit added to the others, no more.
TEST_F(ColumnFitTest, ADesignedColumnGivesBackOnlyWhatTheFitAdded)
{
    put(0, 0, QStringLiteral("000000123456789"));
    put(0, 2, QStringLiteral("VIR"));
    SetColumnWidthToFit(grid, 0, 10);
    SetColumnWidthToFit(grid, 1, 100);
    SetColumnWidthToFit(grid, 2, 560);
    QApplication::processEvents();
    const int growth = grid.columnWidth(0) - 10;
    ASSERT_GT(growth, 0);
    EXPECT_EQ(grid.columnWidth(2), 560 - growth) << "the room the number took";
    EXPECT_EQ(grid.columnWidth(1), 100);
    EXPECT_GT(grid.horizontalHeader()->length(), grid.maximumViewportSize().width()) << "the designed overflow scrolls";
}

} // namespace
