#include "transfers/validation/validationclock.h"

namespace kvb {

namespace {

std::function<QDateTime()>& installedClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

} // namespace

QDateTime ValidationNow()
{
    return installedClock() ? installedClock()() : QDateTime::currentDateTime();
}

void SetValidationClock(std::function<QDateTime()> clock)
{
    installedClock() = std::move(clock);
}

} // namespace kvb
