// The printed list of the print log's search: a head with the criteria, one row per log row with
// the entry line's label wrapped below the address.
#pragma once

#include "payments/printedlog/printedsearch.h"

namespace kvb {

// Opens the job and prints the rows under the title and subtitle; the progress window may stop
// the work. Closes the job; true when it holds pages to output (no row, or stopped: false, and
// for no row no job is opened).
bool PrintPrintedLog(const PrintedResult& result, const QString& title, const QString& subtitle);

} // namespace kvb
