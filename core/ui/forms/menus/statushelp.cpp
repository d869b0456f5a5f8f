#include "core/ui/forms/menus/statushelp.h"

namespace kvb {

namespace {

std::function<void(const QString&)>& statushelpTarget()
{
    static std::function<void(const QString&)> target;
    return target;
}

} // namespace

void SetStatusHelpTarget(std::function<void(const QString& text)> setMesHelp)
{
    statushelpTarget() = std::move(setMesHelp);
}

void SetStatusHelp(const QString& text)
{
    if (statushelpTarget())
        statushelpTarget()(text);
}

} // namespace kvb
