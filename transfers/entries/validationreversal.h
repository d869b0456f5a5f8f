// The entries a validation writes back when a transfer does not go through: the reversal of the
// client-account (4119) entry of a deleted or dropped transfer, and the reversal of the entries of
// a transfer the CDC refused. Each runs inside the caller's transaction and under its posting
// lock; errors go to the caller.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>

namespace kvb {

// Contrepasse4119: reverses the last entry of client account num4119 whose line has this amount
// (the sign inverted for the DO journals), dated the accounting date, then centralises.
void Contrepasse4119(qint32 num4119, double amount, qint32 journal);

// The reversal of the group of refused rows of one entry (head: its first row by NUM). False when
// the group was found already cancelled: the caller archives it without any entry.
bool ReverseRefusedTransfer(const platform::db::Recordset& head);

} // namespace kvb
