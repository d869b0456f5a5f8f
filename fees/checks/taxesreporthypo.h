// The list of fee notes whose invoiced lines were carried into the mortgage-registry account
// 44220000, with the note's own registry beside it and a comment asking the office to check
// them and post the corrections: printed once by the database upgrade.
#pragma once

#include <QString>

namespace kvb {

// The notes' lines into the open job ("Liste de taxes", Arial 8, rows of 14 units under the
// standard report header). list: TAXE.NUM of the notes, each between two tab characters;
// mode 1 lists every invoiced line on the account, 0 only those whose account does not end with
// the note's registry number. Notes below 1 or missing are passed over. True when a page was
// printed (the comment then follows the list).
bool WriteTaxesReportHypo(const QString& list, int mode);

// With a list, first says a list is coming; then asks the print dialog, prints, and asks
// "L'impression est-elle correcte ?" until the answer is Yes (a cancelled dialog included).
void PrintTaxesReportHypo(const QString& list, int mode);

} // namespace kvb
