// "Statistiques des timbres": the stamps invoiced in one month of the accounting year, invoice by
// invoice, with the stamps on the minute and on the authentic copies and their amounts; the
// invoices of notes dated in the month first, the others after a sub-total.
#pragma once

namespace kvb {

// month: 1 to 12. With ownJob the routine asks the print dialog and opens, closes and sends its
// own job; without, it draws its pages into the caller's open job. False when the user stopped it
// from the progress window; true otherwise, also when there was nothing to print or the dialog
// was cancelled.
bool PrintStatTimbres(int month, bool ownJob);

} // namespace kvb
