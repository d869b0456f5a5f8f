// The owner remittance last recorded on an owner account (CPT.NUMECRVERSE), kept after the
// remittance transfers are validated.
#pragma once

#include <QtGlobal>

namespace kvb {

// UpdateNumEcrVerse: the account's NUMECRVERSE becomes the ECR.NUM of its last line, in DATE,
// NOECR, NUM order, whose CODELF is "REV"; 0 when none. Nothing for a number of 0 or less.
void UpdateNumEcrVerse(qint32 numCpt);

} // namespace kvb
