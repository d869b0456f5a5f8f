// The transfer rows waiting for validation (VIREMENTS, AVANCE 2 held or 9 typed in advance), as
// the writers of transfers leave them and the validation expects them.
#pragma once

namespace kvb {

// RepairVrtMultiLines: the rows not yet totalled (ITOT empty or 0) are marked totalled; then,
// for each of their entries, its pending rows are numbered 1..n in INDICE (NUM order), share the
// first row's LIB, and every row of the entry carries the entry's total of MT, to the cent, in TOT.
void RepairVrtMultiLines();

} // namespace kvb
