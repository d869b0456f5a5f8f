// The transfer requests of the deposit-account machinery that still wait in VIREMENTS: none of
// them counts outside the new deposit-account mode.
#pragma once

#include <QtGlobal>

namespace kvb {

// Mode 1: a request of a move between the old DO, the DCN and the new DO (TYPEKVB 1 or 2), of
// any account when num4119 is 0 or below, else of that 4119 account. Mode 2: any request of
// that 4119 account. False otherwise.
bool HasVirementsDO(qint32 num4119, int mode);

// Any request naming that 4119 account.
bool HasVirements4119(qint32 num4119);

// Some 4119 account with a credit balance and no new-DO reference (neither "A1…" nor "F…") still
// waits for its move to the new DO and has no request yet.
bool HasCpt4119NonVire();

} // namespace kvb
