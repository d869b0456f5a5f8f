// MDIMain.MenuExercice_Click, its first half: a click on an item of the exercise menu opens the
// accounting-year database of its row in the year list. What was open is closed, the refusals run
// (annual closing on another workstation, no workstation number, a failed account
// renumbering, a database newer than the program), the workstation's lock and draft files are
// set, and an older database is brought to the program's version with exclusive access. Every
// refusal ends the program after its message: the previous database is closed by then.
#pragma once

#include "shell/ui/opener/openhost.h"

namespace kvb {

enum class YearOpening {
    AlreadyOpen, // the checked item of the open database: nothing done
    WindowsKept, // a window refused to close: the open database stays as it was
    Ended,       // refused: the program was asked to end
    Opened,      // open shared at the program's version; the settings and the login follow
};

YearOpening OpenYearFromMenu(YearOpeningWindow& window, int index);

// The workstation's entry draft of the open database; "" before the first opening.
QString DraftFilePath(); // tests alone: the tests find the open year's draft

} // namespace kvb
