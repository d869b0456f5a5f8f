// The exercise menu made from the year list: the current databases, then after a separator the
// archives, then after another the demonstration database; each item's tag is its path.
#pragma once

#include "shell/years/yearlist.h"

namespace kvb {

// Replaces the items of menuExercice by the list's and checks again the position that was
// checked (item 0 when the menu no longer has it). Answers the checked item's index.
int RebuildYearMenu(platform::ui::MenuArray& menuExercice, const QList<ExerciceEntry>& entries);

} // namespace kvb
