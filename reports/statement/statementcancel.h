// Cancelling entries paired with the entries they cancel, after the dry run of a statement: both
// leave the printed-key list of their source, so that the print hides them (statement) or strikes
// them through (edition).
#pragma once

#include "reports/statement/statementselection.h"

namespace kvb {

// The number of the entry a cancelling label names ("ANNUL. ECR. 1234 ..."): the text after
// "ANNUL" then "ECR", from its first digit 1-9, cut after the blank of a " E"; 0 when that is below
// 1 or 500000 and more.
qint32 CancelledEntryNumber(const QString& label);

// Pairs each printed cancelling line of every source (archive first) with the entry it names, when
// that entry's lines on the account sum to exactly the opposite amount.
void MatchStatementCancellations(StatementData& data);

} // namespace kvb
