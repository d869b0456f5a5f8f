// The notes listed on the fee window's "Taxes liées" tab: the client's other notes, and the notes of
// fellow notaries' accounts whose number begins with this note's (its participation notes).
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>

namespace kvb {

// InitAutresTaxes: client NUM, this note's TAXE.NUM (0 when new) and number ("" when none: it then
// matches no participation note). Ordered by client name and number.
platform::db::Recordset OpenOtherFeeNotes(int client, int noteNum, const QString& noteNumber);

// The generation buttons of the tab ("Générer la participation...", "Générer la remise d'émol.")
// are offered: a client outside the notaries' class (parameter 143, set), entry allowed, not the
// consultation program, not a collaborator.
bool OtherNotesGenerationAllowed(const QString& clientClass, bool consultation, bool entryAllowed, bool collaborator);

} // namespace kvb
