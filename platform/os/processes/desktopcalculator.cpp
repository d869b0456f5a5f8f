#include "platform/os/processes/desktopcalculator.h"

#include <QStandardPaths>

namespace platform {

QString DesktopCalculator()
{
    for (const char* name : {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

} // namespace platform
