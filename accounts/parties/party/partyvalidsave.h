// The save of a party record as its button "Enregistrer" runs it: the RIB parts of a French IBAN,
// the bank country, every field check, the key check last, the country agreement and the
// duplicate bank details, the anomaly questions, then the write.
#pragma once

#include "accounts/parties/party/partysave.h"

namespace kvb {

struct PartyValidSave {
    bool saved = false;
    QString field;      // the box to give the focus to when a check stopped the save
    QString message;    // its message for the "Saisie incorrecte" box ("" for none)
    PartyAnomalies anomalies; // the lists rebuilt by the save
    PartySaveResult result;
};

// declarationShown: the declaration list was shown before the save (the first time it appears the
// save stops without a word). quiet: IntervQuietMode, no question about the residence. The
// duplicate refusal and the questions go through the dialog service.
PartyValidSave ValidAndSaveParty(PartyForm& form, const PartyLinks& links, bool declarationShown, bool quiet);

// The field is shown by the layout of the form (beneficiary or not, RIB or IBAN entry).
bool PartyFieldShown(const PartyForm& form, const QString& field);

} // namespace kvb
