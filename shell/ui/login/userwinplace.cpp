#include "shell/ui/login/userwinplace.h"

#include "platform/uiservices/twips.h"

#include <QWidget>

namespace kvb {

void PlaceInTwips(QWidget& widget, int left, int top, int width, int height)
{
    widget.setGeometry(platform::ui::TwipsToPixelsX(left), platform::ui::TwipsToPixelsY(top),
                       platform::ui::TwipsToPixelsX(width), platform::ui::TwipsToPixelsY(height));
}

void SetWidthInTwips(QWidget& widget, int width)
{
    widget.resize(platform::ui::TwipsToPixelsX(width), widget.height());
}

} // namespace kvb
