// The notary/clerk reference typed in a record ("XXX/YYY"), checked against the office's notary
// references (parameter 179) and clerk references (parameter 180), each a list of codes
// separated by "/". Shared by every field where a reference is typed.
#pragma once

#include <QString>

namespace kvb {

// mode 0: "*" asks the reference on the chooser, and a refused reference becomes "*" again;
// mode -1: no chooser, and a refused reference is emptied. Accepted, the reference is rewritten
// as the checked codes joined by "/" (True); refused, message holds the French explanation for
// the caller to show. Without either list every reference passes unchanged.
bool VerifRefNotaireClerc(QString& reference, QString& message, int mode);

// The status-bar help of a reference field: "<*> liste des références" while the office keeps
// notary or clerk references, else empty.
QString NotaireClercRefHelp();

} // namespace kvb
