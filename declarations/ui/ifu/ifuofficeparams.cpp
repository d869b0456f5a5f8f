#include "declarations/ui/ifu/ifuofficeparams.h"

namespace kvb {

namespace {

std::function<void()>& ifuofficeparamsRoad()
{
    static std::function<void()> road;
    return road;
}

} // namespace

void InstallIfuOfficeParams(std::function<void()> open)
{
    ifuofficeparamsRoad() = std::move(open);
}

void OpenIfuOfficeParams()
{
    if (ifuofficeparamsRoad())
        ifuofficeparamsRoad()();
}

} // namespace kvb
