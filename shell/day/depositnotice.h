// With the follow-up of the deposit accounts, the entry window opens with a word on what the
// accountant must still move: the old deposit-account journal's projected balance and the balance
// of account 41420000.
#pragma once

#include <QString>

namespace kvb {

// The lines of the notice joined by CR LF; "" when there is nothing to say or the follow-up is off.
QString DepositAccountNotice();

} // namespace kvb
