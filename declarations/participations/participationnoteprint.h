// The fee note of a participation printed from its window ("Imprimer NOT2", "Imprimer
// ACCNOT2"): the print dialog, then one page of the note's statement, definitive when the note is
// finished, previewed or output as chosen.
#pragma once

#include <QtGlobal>

namespace kvb {

// Nothing when the dialog is cancelled; a note gone prints nothing.
void PrintParticipationNote(qint32 note);

} // namespace kvb
