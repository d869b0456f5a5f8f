// "Enregistrer" and "Terminer" under the fee grid: the save dialog's choice, then the save, the
// settling or the print run of the statement. The window passes in the dialog and its commands.
#pragma once

#include "fees/note/feenote.h"
#include "fees/notecommands/feenoteprint.h"

#include <functional>

namespace kvb {

// The answer of the save dialog "Enregistrer" / "Terminer la taxe".
enum class FeeSaveChoice { Cancelled, WithoutStatement, ProvisionalStatement, DefinitiveStatement };

struct FeeNoteFinishWindow {
    std::function<FeeSaveChoice(bool finishing)> askSaveOptions;  // AskFeeSaveOptions
    std::function<bool()> save;                                  // the save of the prints tab
    std::function<FeePrintOutcome(bool definitive)> printStatement; // the print run, that statement ticked
};

// "Enregistrer": true when the window closes (saved, or the statement printed after its save).
bool EnregistreTaxe(FeeNote& note, const FeeNoteFinishWindow& window);

// "Terminer": settles the note, printing its definitive statement when chosen; the window stays.
// settled becomes true once the note is settled.
void TermineTaxe(FeeNote& note, bool& settled, const FeeNoteFinishWindow& window);

// The settling of the prints tab's "Terminer": its confirmation, then the save of the settled note.
bool TerminerAvecConfirmation(bool& settled, const std::function<bool()>& save);

} // namespace kvb
