/*
 * Counts the nested lookup scopes and gives each outermost one a fresh number, which the memos use
 * to tell whether their values still hold.
 */
#include "core/records/tariff/tariffmemo.h"

#include "core/records/prefs/prefs.h"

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
    // A scope opened inside another keeps the outer number. The next outermost scope gets last +
    // 1, so values kept under 1 never pass for those of 2.
    if (state.depth++ == 0)
        state.current = ++state.last;
}

TariffLookupScope::~TariffLookupScope()
{
    TariffLookupState& state = tariffmemoState();
    if (--state.depth == 0)
        state.current = 0;
}

quint64 TariffLookupGeneration()
{
    return tariffmemoState().current;
}

QString ReadPrefInScope(Pref num)
{
    static TariffMemo<QString> memo;
    return memo.Get(QString::number(static_cast<qint32>(num)), [num] { return ReadPref(num); });
}

} // namespace kvb
