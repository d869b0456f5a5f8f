// The exercise menu drawn from the year list: one item per row, the checked row checked.
#pragma once

#include "shell/ui/years/yearlist.h"
#include "platform/ui/controls/menuarray.h"
#include "shell/years/yearlistmodel.h"

namespace kvb {

// Replaces the items of menuExercice by one per row, captioned, and checks the checked row.
// Item 0, made at design time, stays.
void DrawYearMenu(platform::ui::MenuArray& menuExercice, const YearList& years);

// After the checked row changed: it alone is checked.
void DrawYearMenuCheck(platform::ui::MenuArray& menuExercice, const YearList& years);

// After captions changed: each item whose caption is no longer its row's takes it.
void DrawYearMenuCaptions(platform::ui::MenuArray& menuExercice, const YearList& years);

} // namespace kvb
