// The payments folder's menu commands: "Edition des chèques et reçus..." and "Edition des bordereaux de
// virements..." of the accounting menu.
#pragma once

#include "core/commands/menucommands.h"

namespace kvb::payments {

void RegisterMenuCommands(MenuCommands& commands);

// The printing pass of the pending receipts and letter-cheques, as the menu runs it: under the
// cheques right and the series' lock-file record, each list that has pieces shown in turn.
void PrintPendingPieces();

// After a posting that left pieces waiting, unless the workstation prints none (IMPLCR "NON"):
// "Voulez vous imprimer les reçus et/ou lettres-chèques ?", and on Yes the printing pass.
// RegisterMenuCommands installs it as the entry window's offer.
void OfferToPrintPieces();

} // namespace kvb::payments
