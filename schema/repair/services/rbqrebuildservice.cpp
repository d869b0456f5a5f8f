#include "schema/repair/services/rbqrebuildservice.h"

namespace kvb {

namespace {

std::function<void()>& rbqrebuildserviceRoutine()
{
    static std::function<void()> routine;
    return routine;
}

} // namespace

void InstallRbqRebuild(std::function<void()> routine)
{
    rbqrebuildserviceRoutine() = std::move(routine);
}

bool RunRbqRebuild()
{
    const std::function<void()>& routine = rbqrebuildserviceRoutine();
    if (!routine)
        return false;
    routine();
    return true;
}

} // namespace kvb
