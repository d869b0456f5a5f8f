// The correction pass of the file diagnostic: amounts rounded, lines without an account deleted,
// accounts' totals rewritten from their lines and, when a class, the general balance or a journal
// does not match, every centralised balance rebuilt from the entry lines. All in one transaction.
#pragma once

#include "schema/diagnostic/filediagnosticchecks.h"

namespace kvb {

// Answers whether corrections were made. A failure rolls everything back and goes to the caller.
bool CorrectFiles(const DiagProgress& progress);

} // namespace kvb
