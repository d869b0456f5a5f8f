#include "shell/ui/menus/pictmenubarbox.h"

#include <QMouseEvent>

namespace kvb {

PictMenuBarBox::PictMenuBarBox(QWidget* parent, std::function<void()> onMouseUp)
    : QWidget(parent), onMouseUp_(std::move(onMouseUp))
{
    setObjectName(QStringLiteral("PictMenuBar"));
}

void PictMenuBarBox::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    onMouseUp_();
}

} // namespace kvb
