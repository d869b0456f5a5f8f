#include "core/ui/forms/controls/stylesheet.h"

#include <QWidget>

namespace kvb {

void SetStyleSheet(QWidget& control, const QString& sheet)
{
    if (control.styleSheet() != sheet)
        control.setStyleSheet(sheet);
}

} // namespace kvb
