// The desktop's calculator, which Windows always has and a Linux desktop may not.
#pragma once

#include <QString>

namespace platform {

// The first calculator of the common desktops found on the PATH (GNOME, KDE, MATE, Xfce, X);
// "" when none is installed.
QString DesktopCalculator();

} // namespace platform
