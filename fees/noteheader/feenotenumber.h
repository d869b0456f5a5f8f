// The fee note number typed in the header. "*" takes the next automatic number (parameter 8, the
// last one given, on four digits) under lock record 6, so that two workstations never get the same;
// the number stays reserved until the note is saved, or is given back when nobody took a later one.
#pragma once

#include <QString>

namespace kvb {

// The automatic number the note holds: parameter 8 before it was taken, and the four digits taken.
struct FeeNumberReservation {
    QString previous; // sNumTaxePrec
    QString reserved; // sNumTaxeReserve
};

// Gives the reserved number back when parameter 8 still holds it; the reservation is forgotten
// either way. The caller holds lock record 6 (GiveBackFeeNumber takes it).
void AnnuleEtoile(FeeNumberReservation& reservation);
// AnnuleEtoile under lock record 6, as the closing of the window runs it.
void GiveBackFeeNumber(FeeNumberReservation& reservation);

struct FeeNumberCheck {
    bool accepted = false;
    QString number;  // what the field shows afterwards (emptied when the number exists)
    QString message; // "" with a refusal: stay in the field without a message
};

// Checks the typed number of the note noteNum (TAXE.NUM, 0 for a new note); notaryClient: the client
// is a fellow notaries' account, whose notes need a number.
FeeNumberCheck ValidFeeNoteNumber(const QString& typed, int noteNum, bool notaryClient,
                                  FeeNumberReservation& reservation);

} // namespace kvb
