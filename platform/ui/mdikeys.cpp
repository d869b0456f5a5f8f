#include "platform/ui/mdikeys.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>

namespace platform::ui {

QMdiSubWindow* ClosableSubWindow(const QMdiArea& area)
{
    QMdiSubWindow* sub = area.activeSubWindow();
    if (sub == nullptr || !sub->isVisible() || sub->windowFlags().testFlag(Qt::FramelessWindowHint))
        return nullptr;
    return sub;
}

void InstallMdiKeys(QMdiArea& area)
{
    auto* closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), &area);
    const auto closeActive = [&area] {
        if (QMdiSubWindow* sub = ClosableSubWindow(area))
            sub->close();
    };
    QObject::connect(closeKey, &QShortcut::activated, &area, closeActive);
    // The inner window's own menu of the title bar knows the key too, as its "Fermer".
    QObject::connect(closeKey, &QShortcut::activatedAmbiguously, &area, closeActive);
}

} // namespace platform::ui
