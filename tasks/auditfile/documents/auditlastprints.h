// The last archived reconciliation print of each bank journal (AuditBankJournals), as the audit
// documents send them.
#pragma once

#include <QDate>

namespace kvb {

// Appends to the closed job at the job path, after its pages, the last archived reconciliation
// print of each bank journal up to date: the last by statement date, or else by pointing date.
// The job is left closed. A print the archives no longer hold leaves its journal out.
void DoAddLastRBQ(const QDate& date, bool byStatementDate);

} // namespace kvb
