// The new party an IBAN request's answer prepares for an account: the party window opened on a
// new record with the chosen office account's fields, for the user to complete and save.
#pragma once

#include "accounts/bank/rmnanswer.h"

#include <QString>

namespace kvb {

// Shows the party window modally for account (of class classe); true when the user saved it.
bool CreateRmnParty(const RmnChoice& choice, qint32 account, const QString& classe);

} // namespace kvb
