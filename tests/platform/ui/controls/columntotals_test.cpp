#include "platform/ui/controls/columntotals.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A total stands under its column, as wide, and follows it when the columns change.
TEST(ColumnTotals, ATotalStandsUnderItsColumnAndFollowsIt)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new QTableWidget(2, 4, &window);
    layout->addWidget(grid);
    auto* total = new QLabel(QStringLiteral("1 234,56"));
    QWidget* strip = platform::ui::MakeColumnTotals(*grid, {{total, 2}});
    layout->addWidget(strip);
    window.resize(600, 300);
    window.show();
    QApplication::processEvents();
    const auto expectUnder = [&] {
        const int column = grid->viewport()->mapTo(&window, QPoint(grid->horizontalHeader()->sectionViewportPosition(2), 0)).x();
        EXPECT_EQ(total->mapTo(&window, QPoint(0, 0)).x(), column);
        EXPECT_EQ(total->width(), grid->columnWidth(2));
    };
    expectUnder();
    grid->setColumnWidth(0, 180);
    grid->setColumnWidth(2, 140);
    QApplication::processEvents();
    expectUnder();
}

} // namespace
