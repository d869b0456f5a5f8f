// "Statistique charges/produits ": the landscape table of the charges, the products and the
// result, month by month over the accounting year, printed or exported to "EXPORT.XLS" on the
// desktop as tab-separated text.
#pragma once

#include "reports/chargestats/statvalues.h"

#include <QString>

namespace kvb {

// ownJob: the print dialog (or the export file) and a job of its own; otherwise the pages go into
// the job the caller holds open, with neither dialog nor export. exportFlag in: export asked;
// out: the answer to the export question. False when cancelled, stopped or the export file could
// not be made. The own job ends with the month totals as a bar chart and as a line chart.
bool PrintStatChargesProduits(bool ownJob, bool& exportFlag);

// A number as the export writes it: "," for the decimal mark, no thousands mark, and an empty
// field for a value below 10^-4 in absolute value.
QString StatExportNumber(double value);

} // namespace kvb
