#include "core/files/progress/progresswindow.h"

namespace kvb {

namespace {
ProgressWindow* progresswindowInstalled = nullptr;
} // namespace

void InstallProgressWindow(ProgressWindow* window)
{
    progresswindowInstalled = window;
}

ProgressWindow* InstalledProgressWindow()
{
    return progresswindowInstalled;
}

} // namespace kvb
