// The moves out of VIREMENTS: the end-of-validation pass (refused transfers reversed, answered
// ones archived) and the deletion of a transfer by a validator. Both take the posting lock and
// write each entry's group of rows in one transaction, so that a failure leaves no half-done group.
#pragma once

#include "transfers/exchange/errornotice.h"

namespace kvb {

// FinValidation: the groups of rows in state KO (2) or functional error (99) are reversed,
// archived and removed; then the rows in state OK (1) are archived and removed, all in one
// transaction. False when the posting lock could not be had; an error of the database reaches
// the caller with the group, or the OK rows, being written undone.
bool FinValidation();

// SupprimeVRT for VIREMENTS row num: the client-account entry reversed, the held lines deleted,
// every row of the entry archived as deleted (ETAT -1, piece "E" + EDI number) and removed, and
// the deed-drafting software told through notices. Answers the NUM of the linked transfer
// of a migration pair or closing (0 when none) for the caller to delete in turn; -1 when the lock
// could not be had.
qint32 SupprimeVRT(qint32 num, ErrorNotices& notices);

} // namespace kvb
