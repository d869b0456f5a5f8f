// The transfer type of a pending VIREMENTS row, as the validation window classifies it before it
// is sent: the row's beneficiary details against its journal's and the deposit journals'.
#pragma once

#include "platform/db/recordset/recordset.h"

namespace kvb {

// The large-amount threshold of a window no validator has authenticated in yet.
inline constexpr double OpeningVgmLimit = 3000000;

// CalculeType of the row's journal, bank details, amount, URGENT, MULTI, IBAN and BIC.
int TransferTypeOfRow(const platform::db::Recordset& row, double amount, double vgmLimit = OpeningVgmLimit);

} // namespace kvb
