// What saving an account asks of the entry side, installed by it at start-up: the
// centralisation run at once after a journal-95 line was written, and the renumbering of the
// open entry window's grid, whose next number has moved.
#pragma once

#include <functional>

namespace kvb {

struct AccountSaveHooks {
    std::function<void()> centralise;      // Centraliser
    std::function<void()> renumEntryGrid;  // FSaisie.RenumEcr when the entry window is loaded
};

void InstallAccountSaveHooks(const AccountSaveHooks& hooks);
const AccountSaveHooks& AccountSaveHooksInstalled();

} // namespace kvb
