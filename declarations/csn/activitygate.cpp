/*
 * Keeps one process-wide callback that can hold back the activity declaration; installing replaces
 * the previous one, and an empty callback counts as none installed.
 */
#include "declarations/csn/activitygate.h"

namespace kvb {

namespace {

std::function<bool(const QString&)>& activitygateInstalled()
{
    static std::function<bool(const QString&)> gate;
    return gate;
}

} // namespace

void InstallActivityDeclarationGate(std::function<bool(const QString&)> gate)
{
    activitygateInstalled() = std::move(gate);
}

bool ActivityDeclarationAllowed(const QString& itemCaption)
{
    const auto& gate = activitygateInstalled();
    return !gate || gate(itemCaption);
}

} // namespace kvb
