#include "platform/ui/controls/columntotals.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QWidget>
#include <algorithm>

namespace platform::ui {

namespace {

class ColumnTotals : public QWidget {
public:
    ColumnTotals(QTableView& grid, const std::vector<std::pair<QWidget*, int>>& labels) : grid_(grid), labels_(labels)
    {
        int height = 0;
        for (const auto& [label, column] : labels_) {
            label->setParent(this);
            height = std::max(height, label->sizeHint().height());
        }
        setFixedHeight(height);
        const QHeaderView& header = *grid.horizontalHeader();
        connect(&header, &QHeaderView::sectionResized, this, &ColumnTotals::place);
        connect(&header, &QHeaderView::sectionMoved, this, &ColumnTotals::place);
        connect(&header, &QHeaderView::geometriesChanged, this, &ColumnTotals::place);
        connect(grid.horizontalScrollBar(), &QScrollBar::valueChanged, this, &ColumnTotals::place);
        grid.installEventFilter(this);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        place();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &grid_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
            place();
        return false;
    }

private:
    void place()
    {
        const QWidget* top = window();
        if (!top->isAncestorOf(&grid_))
            return;
        const QHeaderView& header = *grid_.horizontalHeader();
        const int origin = grid_.viewport()->mapTo(top, QPoint(0, 0)).x() - mapTo(top, QPoint(0, 0)).x();
        for (const auto& [label, column] : labels_) {
            const bool shown = column < header.count() && !header.isSectionHidden(column);
            label->setVisible(shown);
            if (shown)
                label->setGeometry(origin + header.sectionViewportPosition(column), 0, header.sectionSize(column), height());
        }
    }

    QTableView& grid_;
    std::vector<std::pair<QWidget*, int>> labels_;
};

} // namespace

QWidget* MakeColumnTotals(QTableView& grid, const std::vector<std::pair<QWidget*, int>>& labels)
{
    return new ColumnTotals(grid, labels);
}

} // namespace platform::ui
