// Reading a lease into its form, saving the form and deleting a lease. A save is one transaction
// under lock-file record 14: it writes the lease row, puts the conditions back on the lots, the
// dates, the lots, the charges and lot fractions, the call lines (the tenant's excess line left
// out) and the totals; a failure anywhere leaves every table and the form as they were.
#pragma once

#include "rents/lease/leaseform.h"

#include <QString>

namespace kvb {

// The lease of that NUM read into a form (boxes in their normal form, "NON" proofs, the deposit
// text made an amount, lots, due dates, call lines, charges); num 0 in the form when the lease
// does not exist. indexWarning tells that the due notice is not up to date because the lease
// should be indexed (the stored due dates are shown then).
LeaseForm LoadLeaseForm(qint32 num, ChargesMode mode, bool* indexWarning = nullptr);

// Writes the form; the lease's NUM and the call lines' numbers come back into it, the proofs and
// the index kind as stored. Errors of the database go to the caller after the rollback, with the
// lock freed and the form untouched. False, nothing written, when record 14 could not be taken.
bool SaveLeaseForm(LeaseForm& form);

enum class LeaseDeletion {
    Deleted,
    CurrentCall, // the lease still has call lines: nothing deleted
    Busy,        // record 14 could not be taken: nothing deleted
};

// The lease still has call lines (its deletion is refused).
bool LeaseHasCall(qint32 num);

// Deletes the lease with its lots' links, call lines, receipts and charges, and frees the lots
// that name it, in one transaction.
LeaseDeletion DeleteLease(qint32 num);

// The lease row alone (a lease the list cannot show any more).
void DeleteLeaseRowOnly(qint32 num);

} // namespace kvb
