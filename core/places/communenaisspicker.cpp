#include "core/places/communenaisspicker.h"

namespace kvb {

namespace {

CommuNaissPicker& communenaisspickerInstalled()
{
    static CommuNaissPicker picker;
    return picker;
}

} // namespace

void InstallCommuNaissPicker(CommuNaissPicker picker)
{
    communenaisspickerInstalled() = std::move(picker);
}

const CommuNaissPicker& InstalledCommuNaissPicker()
{
    return communenaisspickerInstalled();
}

} // namespace kvb
