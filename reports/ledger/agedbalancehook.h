// The aged balance, kind 3 of the account lists, and its presets 23 and 24 that list the client
// accounts to transfer to the deposit office: drawn by a routine of their own, to which the
// account lists hand these kinds with PrintBalance's arguments.
#pragma once

#include <QString>
#include <functional>

namespace kvb {

struct AgedBalanceCall {
    int kind = 3;         // 3, 23 or 24; the routine sets it to 3
    int accountType = 1;  // preset and answer of the selection
    bool interactive = false;
    int silentType = 0;
    int silentMonth = 0;  // "Limité à fin" month, 0 no limit
    QString silentFrom, silentTo;
    QString classe;       // kinds 23 and 24
};

// Kind 3 and its presets 23 and 24.
bool IsAgedBalanceKind(int kind);

// False only when the user stopped the preparation.
using AgedBalanceRoutine = std::function<bool(AgedBalanceCall& call)>;
void InstallAgedBalance(AgedBalanceRoutine routine);

// Runs the installed routine; true with nothing printed while none is installed.
bool RunAgedBalance(AgedBalanceCall& call);

} // namespace kvb
