// What stands in the way of remitting money to an owner: deposits still to refund to tenants who
// have left, supplier invoices still to pay on the owner's behalf, oppositions on the account and
// a balance the remittance would make debtor. The remittance dialogs ask VerifAvantReversement
// first and stop on its True.
#pragma once

#include <QString>

namespace kvb {

// Deposits to refund on the owner's leases whose tenant left by the end of the working month
// (the deposit not kept by the office), then the co-owner's share of those of undivided owners
// it belongs to. detail receives one line a lease.
double SumCautionsARembourser(qint32 owner, QString& detail);

// Supplier invoices waiting on the owner's account (FACTDIF, negative for an amount owed), then
// the co-owner's share of those of undivided owners it belongs to. detail receives one line an
// invoice.
double SumFactDifARegler(qint32 owner, QString& detail);

// True when the remittance of amount must not be made: something was to be said and the user
// answered No. False at once when there is nothing to say.
bool VerifAvantReversement(qint32 owner, double amount);

} // namespace kvb
