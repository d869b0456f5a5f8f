#include "core/users/userwindows.h"

#include <QtGlobal>

namespace kvb {

namespace {

UserWindows*& userwindowsInstalled()
{
    static UserWindows* windows = nullptr;
    return windows;
}

} // namespace

void InstallUserWindows(UserWindows* windows)
{
    userwindowsInstalled() = windows;
}

UserWindows& InstalledUserWindows()
{
    UserWindows* windows = userwindowsInstalled();
    if (!windows)
        qFatal("Les fenêtres de connexion et d'intervention technique n'ont pas été installées au démarrage.");
    return *windows;
}

} // namespace kvb
