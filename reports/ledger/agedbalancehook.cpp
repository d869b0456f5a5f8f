/*
 * Keeps the one installed routine in a function-local static, built at first use, so installing it
 * works whatever the order of initialisation at start-up; a later installation replaces it.
 */
#include "reports/ledger/agedbalancehook.h"

namespace kvb {

namespace {

AgedBalanceRoutine& agedbalanceRoutine()
{
    static AgedBalanceRoutine routine;
    return routine;
}

} // namespace

bool IsAgedBalanceKind(int kind)
{
    return kind == 3 || kind == 23 || kind == 24;
}

void InstallAgedBalance(AgedBalanceRoutine routine)
{
    agedbalanceRoutine() = std::move(routine);
}

bool RunAgedBalance(AgedBalanceCall& call)
{
    return agedbalanceRoutine() ? agedbalanceRoutine()(call) : true;
}

} // namespace kvb
