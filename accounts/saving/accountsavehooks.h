// What saving an account asks of the entry side, installed by it at start-up: the
// centralisation run at once after a journal-95 line was written, and the renumbering of the
// open entry window's grid, whose next number has moved, and the answers to the entry window that
// asked for a new account or for its line's address after the record is edited.
#pragma once

#include <QString>
#include <functional>

namespace kvb {

struct AccountSaveHooks {
    std::function<void()> centralise;      // Centraliser
    std::function<void()> renumEntryGrid;  // FSaisie.RenumEcr when the entry window is loaded
    std::function<void(const QString& code)> sendNewAccount; // "CPT=" + code to the entry window
    std::function<void()> refreshEntryAddress; // FSaisie.RefreshAdresse: the current line's payee block
    // The window that asked for the new account (its gFromFiche, e.g. "DVRTCLI0") given its NUM:
    // true when one took it.
    std::function<bool(const QString& requester, qint32 num)> answerRequester;
    // LoadParamLoyers after a save of the general or client window: the rent management posts to its accounts.
    std::function<void()> reloadRentParams;
};

void InstallAccountSaveHooks(const AccountSaveHooks& hooks);
const AccountSaveHooks& AccountSaveHooksInstalled();

} // namespace kvb
