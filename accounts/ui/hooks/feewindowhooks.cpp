/*
 * Stores one set of fee window hooks, default-built on first use and replaced as a whole by each
 * installation.
 */
#include "accounts/ui/hooks/feewindowhooks.h"

namespace kvb {

namespace {

FeeWindowHooks& feewindowhooks()
{
    static FeeWindowHooks hooks;
    return hooks;
}

} // namespace

void InstallFeeWindowHooks(FeeWindowHooks hooks)
{
    feewindowhooks() = std::move(hooks);
}

const FeeWindowHooks& FeeWindowHooksInstalled()
{
    return feewindowhooks();
}

} // namespace kvb
