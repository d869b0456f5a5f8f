// The menu entries whose work the program has. Every other entry stays disabled whatever the
// menu enabling decides, so that no entry opens a feature that is not there; the work that
// brings a feature adds its entries here.
#pragma once

#include <QString>

namespace kvb {

// The top-level items of MenuBar always count as built: they only open their menus.
bool IsMenuEntryBuilt(const QString& array, int index);

} // namespace kvb
