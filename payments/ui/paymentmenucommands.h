// The payments folder's menu commands: "Edition des chèques et reçus..." and "Edition des bordereaux de
// virements..." of the accounting menu, "Dépôt de chèques..." of the automatic entries, "Chèques émis non
// débités..." and "Chèques et reçus édités..." of the consultation menu.
#pragma once

#include "core/commands/menucommands.h"

#include <functional>

class QMdiArea;

namespace kvb {
class FChNonDeb;
class FLcrimp;
}

namespace kvb::payments {

// area: the main window's area, where "Chèques émis non débités" opens (a window of its own without it).
void RegisterMenuCommands(MenuCommands& commands, std::function<QMdiArea*()> area = {});

// The printing pass of the pending receipts and letter-cheques, as the menu runs it: under the
// cheques right and the series' lock-file record, each list that has pieces shown in turn.
void PrintPendingPieces();

// After a posting that left pieces waiting, unless the workstation prints none (IMPLCR "NON"):
// "Voulez vous imprimer les reçus et/ou lettres-chèques ?", and on Yes the printing pass.
// RegisterMenuCommands installs it as the entry window's offer.
void OfferToPrintPieces();

// "Chèques émis non débités": prepares the window on its first opening (or after it was closed),
// else shows it again as it was left.
kvb::FChNonDeb* ShowUndebitedCheques(QMdiArea* area = nullptr);

// "Chèques et reçus édités": the window, loaded and searched on its first opening.
kvb::FLcrimp* ShowPrintedPieces();

} // namespace kvb::payments
