// MDIMain.MenuExercice_Click, its second half: once the database is open at the program's
// version, the settings and records of the opening, the program-wide recordsets, the menus, the
// repairs of every opening, Timer1, the login and the start-of-day jobs.
#pragma once

#include "shell/ui/opener/opener.h"

namespace kvb {

// Goes on with the opening of the checked item of the exercise menu; answers Opened, or Ended
// when the user gave up the login and quit.
YearOpening ContinueYearOpening(YearOpeningWindow& window, int index);

// The whole click: OpenYearFromMenu, then ContinueYearOpening when the database was opened.
YearOpening MenuExercice_Click(YearOpeningWindow& window, int index);

} // namespace kvb
