// The template of each rent letter kind, relative to "Modèles loyers\" (components separated by
// "\"), with the proof paragraphs and the detail table it takes.
#pragma once

#include <QString>

namespace kvb {

struct RentLetterTemplateInputs {
    int kind = 0;
    bool receipt = false;      // the receipt mode of the rent-call window
    QString callLetterType;    // parameter 89: 0 to 3
    bool secondWithThreat = false; // parameter 88 is 1
    QString indexQuarter;      // the lease's INDICE
    QString callTemplate;      // the tenant's NOMAPPEL
    bool directDebit = false;  // the tenant's PROP_MODE is 3
    QString freeTemplate;      // the name chosen for kinds 1000 to 3000
};

struct RentLetterTemplates {
    QString main;              // "" when the kind has none
    QString detail;            // the detail table's template
    QString proofInsurance;
    QString proofUpkeep;
    QString guarantorNotice;   // kinds 21 to 24
    QString ownerNotice;       // kind 11 with a final index
    // Why there is no letter, in French, when a name taken from data would leave its folder or
    // parameter 89 is outside 0-3; "" otherwise.
    QString fault;
};

RentLetterTemplates ChooseRentLetterTemplates(const RentLetterTemplateInputs& in);

} // namespace kvb
