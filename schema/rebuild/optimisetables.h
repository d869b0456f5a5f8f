// "Optimisation de la base de données...": deletes from four large tables the rows the program
// no longer needs, and the button of the technical utilities that runs it between a safety copy
// and a rebuild of the file.
#pragma once

#include <QList>

namespace kvb {

// The journal numbers of the bank journals of the open database: the journals of the accounts of
// class 5 but 5412, 53 and 511.
QList<int> BankJournalNumbers();

// On the open database: the reconciliation rows of journals that are not bank journals, and the
// validated transfers, parameter audit rows and printed payment documents (those no
// reconciliation row refers to) dated more than six months before the reopening date
// (parameter 58, which must be a date) or undated. Errors go to the caller.
void OptimiseTables();

// Stops when parameter 58 is not a date or the open database is a closed-year copy (under
// "ANT\"), or when the safety copy cannot be made. Otherwise optimises, closes the database,
// rebuilds the file, puts the safety copy back when the rebuild failed or lost rows, and opens
// the database again as the program's database.
void RebuildAfterOptim();

} // namespace kvb
