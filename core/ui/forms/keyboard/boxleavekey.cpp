#include "core/ui/forms/keyboard/boxleavekey.h"

#include <QKeyEvent>

namespace kvb {

BoxLeave BoxLeaveOf(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Backtab
        || (key.key() == Qt::Key_Tab && key.modifiers().testFlag(Qt::ShiftModifier)))
        return BoxLeave::Back;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Tab)
        return BoxLeave::Forward;
    return BoxLeave::Stay;
}

} // namespace kvb
