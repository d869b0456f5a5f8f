// "Cadrer n° taxe sur 4 chiffres...": every fee-note number written on four digits followed by the
// year of its note ("12" of a note of 05/03/2026 becomes "0012/26").
#pragma once

#include <QString>

namespace kvb {

// The number on four digits (a longer one keeps its last four), with "/" and the last two
// characters of dateText when it is a date; a number already holding "/" and an empty number stay.
QString FourDigitFeeNoteNumber(const QString& number, const QString& dateText);

// Every note of TAXE rewritten so, through the entry-table hooks; the progress window's label
// follows. False when there is no note (nothing done).
bool PadFeeNoteNumbers();

} // namespace kvb
