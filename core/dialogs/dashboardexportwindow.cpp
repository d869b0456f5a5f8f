#include "core/dialogs/dashboardexportwindow.h"

namespace kvb {

namespace {

std::function<void(bool)>& dashboardexportwindowInstalled()
{
    static std::function<void(bool)> show;
    return show;
}

} // namespace

void ShowDashboardExportWindow(bool closing)
{
    if (const auto& show = dashboardexportwindowInstalled())
        show(closing);
}

void InstallDashboardExportWindow(std::function<void(bool closing)> show)
{
    dashboardexportwindowInstalled() = std::move(show);
}

} // namespace kvb
