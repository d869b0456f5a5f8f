// The balance-sheet situation printed: from the "Impressions" menu in a job of its own, or into
// the daily closing's open job under its closing title.
#pragma once

#include <QString>

namespace kvb {

// limitDate: "DD/MM/YYYY", empty for the accounting date (and given back filled). standalone: the
// print dialog, a job of its own, closed and output at the end; otherwise the pages go into the
// caller's open job. False when the dialog was cancelled or the preparation stopped.
bool PrintSituationBilan(QString& limitDate, qint16 standalone);

} // namespace kvb
