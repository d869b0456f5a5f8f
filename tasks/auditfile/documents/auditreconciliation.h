// Which bank reconciliations the audit file sends: the office's bank journals whose account
// holds a debit balance, and for each the last reconciliation validated up to a statement date.
#pragma once

#include <QDate>
#include <QStringList>

namespace kvb {

// The JL codes, in order, of the accounts 512 and 542 given a journal, moved, whose balance
// debit − credit is at least one cent.
QStringList AuditBankJournals();

// For each bank journal, the last reconciliation whose statement is dated on or before end:
// "- journal JL, pointage avec limite au DD/MM/YYYY (relevé bancaire du DD/MM/YYYY)".
// datesDiffer when a statement is not dated end itself.
struct AuditReconciliations {
    QStringList lines;
    bool datesDiffer = false;
};
AuditReconciliations AuditLastReconciliations(const QDate& end);

} // namespace kvb
