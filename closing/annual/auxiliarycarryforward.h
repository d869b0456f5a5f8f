// The auxiliary accounts reopened at the annual closing (the carry-forward's second half), but the
// rent and farm-lease owners.
#pragma once

#include "closing/annual/closingyear.h"

namespace kvb {

class ScopedProgress;

// In NUM order, every auxiliary account of a class other than 4112 and 4114: a settled 4119
// account closed to entry or without a current CDC number, and any other settled account but
// the tenants', loses its posted lines (the purge of settled accounts deletes it later); an
// ordinary account is reopened by one line "R*" + the date of its last real movement + " " +
// its title; tenants keep the lines tied to their calls or to a receipt awaiting cashing, 4119
// and history accounts keep every line, the rest merging into one "R* " line. An account whose
// lines are all switch-over balance lines takes the reopening date as its movement date.
void CarryForwardAuxiliaryAccounts(ClosingYear& year, ScopedProgress& progress);

// The movement date an "R*" label carries: the text after "R*" up to its first blank, written
// "DD/MM/YYYY" when it reads as a date.
QString CarriedMovementDate(const QString& label);

} // namespace kvb
