// A transfer attached by hand to an entry that already exists in the accounts, when its own
// entry was lost in a failed validation: every row of its request takes the entry's number and
// piece, under the technician's intervention.
#pragma once

#include <QString>

namespace kvb {

enum class TransferTable { Pending, Processed }; // VIREMENTS, VRTVALID

// "E" + the EDI number on 7 digits: the piece a request's entry carries (452 → "E0000452").
QString ExpectedTransferPiece(qint32 noEdi);

// AttacheEcriture for row num of the table: technician intervention, the entry number asked
// (question dialog, mode 42), its existence checked and the change confirmed. True when the
// rows were attached; all of them change in one transaction.
bool AttacheEcriture(TransferTable table, qint32 num);

} // namespace kvb
