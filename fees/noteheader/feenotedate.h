// The deed date of a fee note's header. A stored note may not move to a date whose VAT rate or
// tariff decree differs from its own: its amounts were computed on them.
#pragma once

#include "fees/note/feenote.h"

#include <QString>

namespace kvb {

// What the window knows of the note when the date is left.
struct FeeDateContext {
    bool visible = true;  // the window is shown (a prepared note is checked hidden)
    bool settled = false; // bTermine
    bool newNote = true;
    int noteNum = 0;       // TAXE.NUM of a stored note
    QString storedDate;    // sDateTaxe
    int millesimeTaxe = -1; // the stored note's tariff, -1 when none
    int decreeOption = 0;  // the item data of the decree option shown
    FeeVatType vatType = FeeVatType::Normal;
    QString msgDecret;     // sMsgDecret
};

struct FeeDateCheck {
    bool accepted = false;
    QString date;          // what the field shows afterwards
    QString message;       // for the "Erreur de saisie" box; may be empty with a refusal
    bool selectText = false;
    bool decreeTo1978 = false; // select "décret du 8 mars 1978, modifié" (value-unit lines)
    bool applyToNewNote = false; // recompute the VAT month and apply the decree choice
};

FeeDateCheck ValidFeeNoteDate(const QString& typed, const FeeDateContext& note);

} // namespace kvb
