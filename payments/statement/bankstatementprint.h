// The print of a bank statement received from the bank, as the reconciliation's statement windows
// ask it: the caller shows the print dialog first, then closes and outputs the job.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>

namespace kvb {

struct BankStatementEnds {
    QString openingDate, openingBalance; // a date text and an amount text (ParseMt)
    QString closingDate, closingBalance;
};

// Prints the statement lines (DATE, LIBELLE, DATEVAL, PIECE, MONTANT and, with pointing, POINTE
// and PIECEKVB), read from the recordset's first row, into a new job titled title, left open. With
// pointing, each line shows the piece and entry it was pointed to in the reconciliation under way
// (RBQTMP), a star when the bank gave no piece, and the star's explanation at the end. A statement
// without lines prints nothing and opens no job: false then.
bool PrintReleveBancaire(platform::db::Recordset& lines, const BankStatementEnds& ends, bool pointing, const QString& title);

} // namespace kvb
