// The record kept when the office switches to the new deposit-account period: the balances of the
// general accounts and of every 4119 class, as a PDF in "EDI-LOG\VORELI\".
#pragma once

namespace kvb {

// "<accounting date YYYYMMDD>-<hhmmss> - Activation VORELI.PDF", written without any dialog.
void PrintVoreliActivationLog();

} // namespace kvb
