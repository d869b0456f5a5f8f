// Recording a statement received from the CDC's EDI service: its header in RELEVESEDI and one
// RELEVE_EDI row per operation, numbered within its day, with the running balance. An operation
// received again (same account, day and rank) updates its row.
#pragma once

#include "accounts/bank/edistatementanswer.h"

#include <QString>

namespace kvb {

struct EdiStatementTarget {
    QString journal;     // JL of the bank journal
    QString account;     // RELEVE_EDI.COMPTE: bank, branch and account number, without the key
    QString archiveName; // RELEVESEDI.FILENAME, the archived XML statement
    bool demonstration = false; // ranks run on over the whole statement
};

// Writes the statement as one whole (a failure leaves nothing written) and answers the date of
// its last operation, "" when it has none. Errors of the database go to the caller.
QString RecordEdiStatement(const EdiStatementTarget& target, const EdiStatement& statement);

} // namespace kvb
