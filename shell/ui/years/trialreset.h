// "Mise à zéro de la comptabilité 'Essai'": the demonstration database, where the office tries
// things out, put back as it was installed, from the copy kept in the data folder's "Dem\".
#pragma once

namespace kvb {

class MDIMain;

// Asks first. When the trial database is the open one, the other windows close and it is
// reopened once replaced; a window that refuses to close leaves everything as it was.
void ResetTrialLedger(MDIMain& main);

} // namespace kvb
