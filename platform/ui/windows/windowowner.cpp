#include "platform/ui/windows/windowowner.h"

#include "platform/ui/windows/mainwindow.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform::ui {

namespace {

// Set once the window has had its first place: a window shown again keeps where it was.
const char* const windowownerPlaced = "kvbPlacedOverOwner";

QWidget* windowownerUsable(QWidget* candidate, const QWidget& window)
{
    if (candidate == nullptr)
        return nullptr;
    QWidget* top = candidate->window();
    if (top == &window || !top->isVisible() || window.isAncestorOf(top))
        return nullptr;
    return top;
}

} // namespace

QWidget* OwnerOf(const QWidget& window, bool modal)
{
    if (modal) {
        if (QWidget* owner = windowownerUsable(QApplication::activeModalWidget(), window))
            return owner;
        if (QWidget* owner = windowownerUsable(QApplication::activeWindow(), window))
            return owner;
    }
    return windowownerUsable(MainWindow(), window);
}

QRect CentredIn(const QSize& size, const QRect& area)
{
    return QRect(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2, size.width(),
                 size.height());
}

void PlaceOverOwner(QWidget& window, bool modal)
{
    if (!window.isWindow())
        return;
    QWidget* owner = OwnerOf(window, modal);
    // The window manager keeps above its owner only a window it is told is a dialog; the window
    // keeps its title bar's buttons.
    if (!window.testAttribute(Qt::WA_WState_Created) && window.windowType() == Qt::Window) {
        const QRect placed = window.geometry();
        window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog | Qt::WindowMinMaxButtonsHint
                              | Qt::WindowCloseButtonHint);
        // A window its code placed stays where it put it.
        if (window.testAttribute(Qt::WA_Moved))
            window.setGeometry(placed);
    }
    // The native window exists from here on: the window manager learns its owner before mapping it.
    window.winId();
    if (QWindow* handle = window.windowHandle())
        handle->setTransientParent(owner != nullptr ? owner->windowHandle() : nullptr);
    if (window.property(windowownerPlaced).toBool())
        return;
    window.setProperty(windowownerPlaced, true);
    if (window.testAttribute(Qt::WA_Moved))
        return;
    SizeAsShown(window);
    QRect area;
    if (owner != nullptr)
        area = owner->frameGeometry();
    else if (const QScreen* screen = window.screen())
        area = screen->availableGeometry();
    // move() places the frame; its decoration is counted when the platform already knows it.
    const QSize decoration = window.frameGeometry().size() - window.geometry().size();
    if (area.isValid())
        window.move(CentredIn(window.size() + decoration, area).topLeft());
}

void SizeAsShown(QWidget& window)
{
    if (window.isWindow() && !window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
}

} // namespace platform::ui
