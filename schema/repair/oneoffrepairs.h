// Repairs once run on an office's database, kept for the technician: they act on the open
// database and are reached by no menu.
#pragma once

namespace kvb {

// In every entry label, "2004" and then "1999" become "2006".
void FixLibelleYears();

// In accounting year 2010 only: each entry line numbered 1 takes the DATE of the line of the same
// NUM in the closed copy "ANT\KVB31-12-2009.mdb" when their labels are equal; then "remise des
// dates OK".
void RestoreCarryDates2010();

// The reconciliation rows of journal 3 before 01/10/2013 replaced by the lines of "C:\rbqres.txt"
// after its first (tab-separated: piece, date with ".", -, entry number, account, amount, label).
void ImportRbqResFile();

// The work table rebuilt for every bank journal (the installed rebuild), then the reconciliation
// rows repeated with the same piece, entry number, amount and label: the first in date, piece,
// journal and number order stays, the others are deleted.
void PurgeRbqDuplicates();

// When the previous year's closed copy "ANT\KVB31-12-<year>.mdb" exists: each 4110 account whose
// title a 4119 account carries, missing from the open database but found in the copy, is made
// again from the copy (every field, NUM too when it is free) with zero totals. All or nothing.
void RestoreAccounts4110();

} // namespace kvb
