// Two routines on the account numbers of the open year: the key of the last account made, and the
// renumbering of the general account that carries the root of a rent or farm-lease class.
#pragma once

#include <QString>

namespace kvb {

// The highest NUM of CPT; 0 when the table is empty.
qint32 GetLastCptNum();

// roots: four-character roots separated by "/" ("4111/4112"). For each, the general account
// numbered root + "00" (CLASSE empty, TYPE other than 1) becomes root + "99", unless root + "99"
// is already a general account: that one is left alone and the skip is logged.
void RenameCptRacineClasse(const QString& roots);

} // namespace kvb
