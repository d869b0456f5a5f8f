// The dashboard of a closing: computed at the closed day and printed into the closing's job,
// titled by the number the closing will take.
#pragma once

#include "closing/daily/closinglayout.h"
#include "closing/daily/closingrange.h"

namespace kvb {

// The day of the dashboard: the accounting date for a closing, the last day of a duplicate's lines.
QString ClosingDashboardDay(const ClosingRange& range);

// Prints the dashboard of the day into the run's job. False when its computation failed or was
// stopped (the closing then goes no further).
bool PrintClosingDashboard(ClosingRun& run, const ClosingRange& range);

} // namespace kvb
