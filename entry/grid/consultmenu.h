// The items of the consult menu the entry window's "Consulter" button pops up, set for the line
// that has the focus: its journal, its account, its record and the account's oppositions.
#pragma once

#include "entry/grid/entrygrid.h"

#include <vector>

namespace kvb {

struct ConsultMenuItem {
    int index = 0; // of the main window's consult menu
    QString caption;
    bool enabled = false;
};

// Items 1 to 4 for the focused line of grid, read from its panel. The oppositions are offered
// only for an auxiliary account (an 11-character code: class, dash and six digits).
std::vector<ConsultMenuItem> ConsultMenuItems(const EntryGrid& grid);

} // namespace kvb
