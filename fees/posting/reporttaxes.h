// "Report des taxes": the invoiced fee lines not yet carried over are posted in journal 70.
// Interactive (from the menu): with the progress window, the print of the entries and the
// acceptance question; automatic (after a fee note's save): posted at once, no window.
#pragma once

#include <functional>

namespace kvb {

// True only when entry lines were written.
bool ReportTaxes(bool interactive);

// The main window's housekeeping, run once at once when a posting turns a simplified day into a
// normal one, so that the window follows the new kind of day.
void InstallReportTaxesHousekeeping(std::function<void()> runTimer1);

} // namespace kvb
