// The check of the notary's card ("Vérification de la carte 'Notaire'..."): the office's users
// handed to the maker's helper as a recipient list, and the messages of the check.
#pragma once

#include <QString>

namespace kvb {

// The recipient list in the work folder, "AlerteTDBDistribList.txt".
QString NotaryCardRecipientListPath();

// Writes the list afresh from USERLIST by REF: section ITEMn (n from 1) with ROLE = PROFIL and
// EMAIL = first name "." surname at the profession's mail domain, then DISTRIB_LIST NITEMS.
void WriteNotaryCardRecipientList(const QString& path);

// The message given before the card's PIN is asked.
QString NotaryCardPinMessage();

// The answer of the check: "OK" for the office's card; anything else for an abandoned PIN entry
// or another office's card (crpcen: the office's CRPCEN number).
bool NotaryCardAccepted(const QString& answer);
QString NotaryCardAnswerMessage(const QString& answer, const QString& crpcen);

} // namespace kvb
