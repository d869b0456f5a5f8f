#include "core/ui/forms/controls/mousewheel.h"

#include "core/settings/programini.h"
#include "platform/ui/windows/window.h"
#include "platform/vb/variant/conversions.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>
#include <algorithm>
#include <array>

namespace kvb {

namespace {

struct MouseWheelSlot {
    bool used = false;
    QPointer<QWidget> window; // null once the window is gone, its slot still taken
    QPointer<QTableView> grid;
};

class MouseWheelTable : public QObject {
public:
    MouseWheelSlot* find(const QWidget& window)
    {
        for (MouseWheelSlot& slot : entries)
            if (slot.used && slot.window == &window)
                return &slot;
        return nullptr;
    }

    bool eventFilter(QObject* watched, QEvent* event) override;

    std::array<MouseWheelSlot, 100> entries;
    int count = 0;

private:
    QWidget* hookedWindowFor(QWidget& receiver);
};

MouseWheelTable& mousewheelTable()
{
    static MouseWheelTable table;
    return table;
}

// The wheel reaches the window as Windows would give it: turned over the window itself (no child
// took it), or over one of its grids, which take no wheel of their own.
QWidget* MouseWheelTable::hookedWindowFor(QWidget& receiver)
{
    if (find(receiver) != nullptr)
        return &receiver;
    const auto* grid = qobject_cast<const QTableView*>(receiver.parentWidget());
    if (grid == nullptr || grid->viewport() != &receiver)
        return nullptr;
    for (const MouseWheelSlot& slot : entries)
        if (slot.used && slot.window != nullptr && slot.window->isAncestorOf(&receiver))
            return slot.window;
    return nullptr;
}

qint32 mousewheelWParam(const QWheelEvent& wheel)
{
    int keys = 0;
    keys |= wheel.buttons().testFlag(Qt::LeftButton) ? 1 : 0;
    keys |= wheel.buttons().testFlag(Qt::RightButton) ? 2 : 0;
    keys |= wheel.modifiers().testFlag(Qt::ShiftModifier) ? 4 : 0;
    keys |= wheel.modifiers().testFlag(Qt::ControlModifier) ? 8 : 0;
    keys |= wheel.buttons().testFlag(Qt::MiddleButton) ? 16 : 0;
    const auto delta = static_cast<quint16>(static_cast<qint16>(wheel.angleDelta().y()));
    return static_cast<qint32>((static_cast<quint32>(delta) << 16) | static_cast<quint32>(keys));
}

qint32 mousewheelLParam(const QWheelEvent& wheel)
{
    const QPoint at = wheel.globalPosition().toPoint();
    return static_cast<qint32>((static_cast<quint32>(static_cast<quint16>(at.y())) << 16)
                               | static_cast<quint16>(at.x()));
}

bool MouseWheelTable::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || count == 0 || !watched->isWidgetType())
        return false;
    const auto& wheel = *static_cast<QWheelEvent*>(event);
    // A sideways wheel is another message.
    if (wheel.angleDelta().y() == 0)
        return false;
    QWidget* window = hookedWindowFor(*static_cast<QWidget*>(watched));
    return window != nullptr
        && WheelWindowProc(*window, WmMouseWheel, mousewheelWParam(wheel), mousewheelLParam(wheel));
}

int mousewheelTopRow(const QTableView& grid)
{
    return grid.verticalHeader()->visualIndexAt(0);
}

void mousewheelSetTopRow(QTableView& grid, int row)
{
    QHeaderView& rows = *grid.verticalHeader();
    row = std::clamp(row, 0, std::max(0, rows.count() - 1));
    const bool perItem = grid.verticalScrollMode() == QAbstractItemView::ScrollPerItem;
    grid.verticalScrollBar()->setValue(perItem ? row : rows.sectionPosition(rows.logicalIndex(row)));
}

// The rows the grid's area shows, at its row height.
int mousewheelVisibleRows(const QTableView& grid)
{
    const int rowHeight = std::max(1, grid.verticalHeader()->defaultSectionSize());
    return grid.viewport()->height() / rowHeight;
}

// The view's scroll range already stops with the last row at the bottom, so scrolling down never
// leaves an empty first row to scroll back from.
void mousewheelScroll(QTableView& grid, qint32 wParam)
{
    const int top = mousewheelTopRow(grid);
    const int step = static_cast<int>(platform::Round(mousewheelVisibleRows(grid) / 4.0));
    if (wParam >= 0)
        mousewheelSetTopRow(grid, top - step);
    else if (top >= 0 && top + 1 < grid.verticalHeader()->count())
        mousewheelSetTopRow(grid, top + step);
}

} // namespace

void HookWheel(QWidget& window, QTableView* grid)
{
    if (platform::Val(ReadProgramParam(QStringLiteral("ROULETTE"), QStringLiteral("1"))) != 1)
        return;
    MouseWheelTable& table = mousewheelTable();
    if (table.find(window) != nullptr || table.count >= static_cast<int>(table.entries.size()))
        return;
    if (table.count == 0)
        qApp->installEventFilter(&table);
    for (MouseWheelSlot& slot : table.entries) {
        if (!slot.used) {
            slot = {true, &window, grid};
            ++table.count;
            return;
        }
    }
}

void SetWheelGrid(QWidget& window, QTableView* grid)
{
    if (MouseWheelSlot* slot = mousewheelTable().find(window))
        slot->grid = grid;
}

void UnhookWheel(QWidget& window)
{
    MouseWheelTable& table = mousewheelTable();
    while (MouseWheelSlot* slot = table.find(window)) {
        *slot = {};
        --table.count;
    }
    if (table.count == 0)
        qApp->removeEventFilter(&table);
}

int WheelHookCount()
{
    return mousewheelTable().count;
}

bool WheelWindowProc(QWidget& window, int msg, qint32 wParam, qint32 lParam)
{
    MouseWheelSlot* slot = mousewheelTable().find(window);
    if (slot == nullptr || msg != WmMouseWheel)
        return false;
    if (slot->grid != nullptr) {
        mousewheelScroll(*slot->grid, wParam);
        return true;
    }
    if (auto* form = dynamic_cast<MouseWheelForm*>(&window)) {
        const auto* named = dynamic_cast<const platform::ui::Window*>(&window);
        if (named != nullptr && named->Tag() == QLatin1String("DDapWEX"))
            form->doMouseWheel(window, msg, wParam, lParam);
        else
            form->doMouseWheel(wParam);
    }
    return true;
}

void ScrollGridRows(QTableView& grid, qint32 wParam, int rowsPerNotch)
{
    const int notches = qint16(quint32(wParam) >> 16) / 120;
    QScrollBar* bar = grid.verticalScrollBar();
    if (bar->maximum() > 0)
        bar->setValue(std::clamp(bar->value() - rowsPerNotch * notches, 0, bar->maximum()));
}

} // namespace kvb
