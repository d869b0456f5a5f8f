#include "core/workstation/machine/doeventsguarded.h"

#include "platform/uiservices/doevents.h"

namespace kvb {

namespace {
std::function<void()>& installedGuardedYield()
{
    static std::function<void()> yield;
    return yield;
}
} // namespace

void DoEventsGuarded()
{
    if (const std::function<void()>& yield = installedGuardedYield())
        yield();
    else
        platform::ui::DoEvents();
}

void InstallGuardedYield(std::function<void()> yield)
{
    installedGuardedYield() = std::move(yield);
}

} // namespace kvb
