// Small routines of the shell used by the users window, the alert recipients, the opening of an
// accounting year and the Utilities menu.
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

// The check of the notary's card by the maker's tool class for the CRPCEN number of the database
// (the open one when none is given). The tool class is the maker's Windows component and is not
// part of this program: the answer is "", as on any failure of the class.
QString CallVerifCarteNotaire(const platform::db::Database& database = platform::db::Database());

// Brings up the sibling management program QMR: nothing when it runs already (another program's
// window is not ours to bring forward), else "C:\VEVAZUZ\QMR\QMR.EXE" is started when it is
// installed. show: the user asked for it (it is then started the usual way); the desktop decides
// how a started program's window shows.
void LaunchQmr(bool show);
// The sibling management program QMR is installed on this workstation.
bool QmrInstalled();

// The advance-entry draft of an entry draft ("...\KVB3.TMP" → "...\KVB3AV.TMP").
QString AdvanceDraftPath(const QString& draftPath);

// The advance draft holds anything. A missing one is created empty, as the entry window expects.
bool HasAdvanceDraft(const QString& draftPath);

} // namespace kvb
