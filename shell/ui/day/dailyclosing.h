// "Clôture journalière... ": the ordered checks that nothing is left unfinished, the closing
// prints or their duplicates, and on the last "Oui" the recording of the closing. Lock record 2
// is held from the first check on and freed on every path.
#pragma once

#include "shell/ui/day/entryday.h"

namespace kvb {

class ClosingPrintEngine;

void DailyClosing(ClosingPrintEngine& engine, const EntryDayHost& host);

} // namespace kvb
