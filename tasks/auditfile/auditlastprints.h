// The bank reconciliation documents of the audit: the bank journals concerned and the last
// archived reconciliation print of each.
#pragma once

#include <QDate>
#include <QStringList>

namespace kvb {

// The journals of the bank accounts (numbers beginning "512" or "542") that have moved and hold a
// debit balance of at least 0.01, in journal order.
QStringList GetListeJlRBQ();

// Appends to the closed job at the job path, after its pages, the last archived reconciliation
// print of each bank journal up to date: the last by statement date, or else by pointing date.
// The job is left closed. A print the archives no longer hold leaves its journal out.
void DoAddLastRBQ(const QDate& date, bool byStatementDate);

} // namespace kvb
