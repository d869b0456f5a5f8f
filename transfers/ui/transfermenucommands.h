// The transfers folder's menu commands: "Validation des virements CDCNet-EDI..." of the accounting
// menu, "Demandes de virement CDCNet-EDI..." of the automatic-entry menu and "Demandes de virement
// CDCNet-EDI supprimées..." and "Virements CDCNet-EDI..." of the consultation menu, and the prints
// of preparatory documents and notices of the accounting menu.
#pragma once

#include "core/commands/menucommands.h"

#include <functional>

namespace kvb::transfers {

// wentToDraft: the entry drafts offered before the validation opens (the shell's AlertBrouillard
// for "VALID. EDI"), True when the user went to them. askAdvanceDate: the accounting-date dialog in
// advance-entry mode, for a validation while the accounting date is past.
void RegisterMenuCommands(MenuCommands& commands, std::function<bool()> wentToDraft,
                          std::function<bool(QString&)> askAdvanceDate);

} // namespace kvb::transfers
