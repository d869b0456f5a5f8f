#include "accounts/ui/boxroom.h"

#include "platform/uiservices/twips.h"

#include <QFontMetrics>

namespace kvb {

bool FitsBox(const QLineEdit& box, const QString& text)
{
    if (!box.isVisible())
        return true;
    const int room = box.contentsRect().width() - platform::ui::TwipsToPixelsX(90);
    return QFontMetrics(box.font()).horizontalAdvance(text) <= room;
}

} // namespace kvb
