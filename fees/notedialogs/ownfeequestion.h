// The question put before a key typed over a computed emolument makes it the user's own, the same
// in the shared emolument and in the participations to receive.
#pragma once

namespace kvb {

// "Attention", Yes and No, No by default; True when the answer is Yes.
bool OwnFeeConfirmed();

} // namespace kvb
