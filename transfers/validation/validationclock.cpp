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

QTime TransferCutOff()
{
    return QTime(23, 0);
}

bool UrgentCutOffPassed()
{
    return ValidationNow().time() > TransferCutOff();
}

void SetValidationClock(std::function<QDateTime()> clock)
{
    installedClock() = std::move(clock);
}

} // namespace kvb
