// The technician's intervention: the maker's technician is admitted with the day's code
// (techcode.h), the administrator is logged in for the time of the intervention, and an
// intervention with a reason is declared in the technician log window, which records it in the
// activity journal when it ends.
#pragma once

#include <QString>

namespace kvb {

// An intervention with a reason is under way: the code is not asked again during the run.
bool TechSessionOn();
void SetTechSessionOn(bool on);

// The reference of the user logged in when the code was accepted; "" when no intervention is
// pending. The login dialog keeps it from remembering the administrator as the workstation's
// user, and the end of the intervention logs that user in again, then forgets it.
QString UserBeforeTechIntervention();
void ForgetUserBeforeTechIntervention();

// KVB.INI [PARAM] MODE is "TECH": the maker's technician works on this workstation.
bool IsTechMode();

// Asks the day's code alone (no reason, no mode, nothing recorded): True when accepted.
bool AskTechCode();

// True when the technician was admitted (at once when an intervention is under way). The
// reason "***" or mode 1 ask the code alone and record nothing; otherwise the reason, typed or
// completed in the dialog, and the chosen mode start the intervention in the technician log.
// A user other than the administrator must then log in as the administrator; giving up
// refuses the intervention.
bool AskTechIntervention(const QString& reason, int mode);

} // namespace kvb
