// The entries of a demonstration office, posted day by day as the entry window posts them: client
// deposits and payments on the CDC journal, transfers between two clients, the office's fees with
// their VAT on the products journal, the tenants' rents called and collected (demorents), and now
// and then one of the office's particular cases. No client pays or is charged more than it holds.
#pragma once

#include "demo/democases.h"
#include "demo/democlients.h"
#include "demo/demorandom.h"

#include <QDate>
#include <QList>

namespace kvb {

struct DemoEntriesPlan {
    QDate first;      // the first working day posted
    QDate last;       // the last day posted; the accounting date is left on it
    int lines = 0;    // at least this many lines in all, spread evenly over the working days
};

// Posts the plan on the open year under the posting lock, each day under its own accounting date,
// then centralised. Answers the number of lines posted, the co-owners' shares included. Raises platform::Error or PostingError
// when a posting fails (the months posted before stay; the month of the failing day is undone).
int PostDemoEntries(DemoRandom& random, const QList<DemoClient>& clients, const DemoCases& cases, const DemoEntriesPlan& plan);

} // namespace kvb
