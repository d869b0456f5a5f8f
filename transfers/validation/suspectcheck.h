// The duplicate warning before a transfer is validated: each beneficiary of the request compared
// with the transfers already made, the user asked to go on for each one found.
#pragma once

#include <QtGlobal>

namespace kvb {

// ConfirmeSuspect for request noEdi: false when the user stops at any duplicate found.
bool ConfirmeSuspect(qint32 noEdi);

} // namespace kvb
