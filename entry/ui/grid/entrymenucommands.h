// The entry folder's menu commands: "Saisie des écritures..." and "Saisie d'avance..." of the
// accounting menu open the entry window (one at a time, in one mode).
#pragma once

#include "core/commands/menucommands.h"

#include <functional>

class QMdiArea;

namespace kvb {

class FSaisie;
class FSaisieZUQ;

namespace entry {

// area: where the main window keeps its MDI children (nullptr: a top-level window).
void RegisterMenuCommands(MenuCommands& commands, std::function<QMdiArea*()> area);

// The entry window open now, nullptr when none.
FSaisie* OpenFSaisie();
// The ZUQ edition's entry window open now, nullptr when none.
FSaisieZUQ* OpenFSaisieZUQ();

// Before a module that writes entries of its own: the lines typed in the open entry window are
// posted first. False when lines remain (the posting was refused or failed): the caller stops.
bool PostEntryGridFirst();

// The open entry window types in advance ("Saisie d'avance..."): what other modules write then are
// advance entries too. False without an entry window.
bool EntryWindowInAdvanceMode();

// Opens the entry window in a mode, or brings it forward; refused with its message while the
// other mode is open. Answers the window, nullptr when refused.
FSaisie* ShowFSaisie(bool advanceMode, QMdiArea* area);

// "Contre-passer une écriture..." of the automatic-entry menu: the entry number asked, the entry
// typed back reversed into the entry window (opened when needed); a reversal moving 58000000 is
// posted at once.
void ContrepasserEcriture(QMdiArea* area);

// In the ZUQ edition, its one-operation window opens in place of the entry window: true then.
bool ShowZuqInstead(QMdiArea* area);

// What follows the entry window's first opening: the waiting payroll month posted, the invoices due
// reminded (the schedule offered when its command exists), the model entries due shown unless
// their alerts are suspended.
void StartEntryWindow(FSaisie& window, bool advanceMode, const MenuCommands& commands);

// Makes and loads the entry window in a mode, its draft reloaded, without showing it: the
// opening of the accounting day decides first whether it stays.
FSaisie* LoadFSaisie(bool advanceMode, QMdiArea* area);

} // namespace entry
} // namespace kvb
