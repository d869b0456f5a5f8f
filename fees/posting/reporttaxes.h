// "Report des taxes": the invoiced fee lines not yet carried over are posted in journal 70.
// Interactive (from the menu): with the progress window, the print of the entries and the
// acceptance question; automatic (after a fee note's save): posted at once, no window.
#pragma once

namespace kvb {

// True only when entry lines were written.
bool ReportTaxes(bool interactive);

} // namespace kvb
