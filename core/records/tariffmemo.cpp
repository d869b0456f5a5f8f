/*
 * Keeps the nesting depth of the lookup scopes and the number of the outermost one, which
 * TariffMemo compares with its own to know when to clear its values.
 */
#include "core/records/tariffmemo.h"

namespace kvb {

namespace {

struct TariffLookupState {
    int depth = 0;
    quint64 last = 0;
    quint64 current = 0;
};

TariffLookupState& tariffmemoState()
{
    static TariffLookupState state;
    return state;
}

} // namespace

TariffLookupScope::TariffLookupScope()
{
    TariffLookupState& state = tariffmemoState();
    if (state.depth++ == 0)
        state.current = ++state.last;
}

TariffLookupScope::~TariffLookupScope()
{
    TariffLookupState& state = tariffmemoState();
    // Back at 0, TariffMemo neither uses nor stores values until another scope opens.
    if (--state.depth == 0)
        state.current = 0;
}

quint64 TariffLookupGeneration()
{
    return tariffmemoState().current;
}

} // namespace kvb
