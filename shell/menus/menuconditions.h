// The conditions the menu enabling and masking rest on, read afresh each time they are asked:
// parameters of the open accounting-year database, the program's KVB.INI and the data folder.
#pragma once

#include "core/records/books/depositaccountmode.h"
#include "core/records/prefs/prefnames.h"
#include "core/settings/ifumode.h"

#include <QString>

namespace kvb {

// The numeric value of a parameter (Val of its text; 0 when missing).
double PrefNumber(Pref num);

// NewDepositAccountMode (core/records/books/depositaccountmode.h) is the follow-up of dormant client
// accounts towards the new deposit account; IfuMenuFlag (core/settings/ifumode.h) the levies' menu.

// The office keeps its books from the rent-management program: parameter 175 is 1 and that
// program's accounting export folder is known.
bool RemoteAccounting();

} // namespace kvb
