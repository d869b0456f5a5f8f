// The entries of a demonstration office, posted day by day as the entry window posts them: client
// deposits and payments on the CDC journal, transfers between two clients, the office's fees with
// their VAT on the products journal, and now and then one of the office's particular cases; after
// each day's entries, the office's other work of that day under its date. No client pays or is
// charged more than it holds.
#pragma once

#include "demo/democases.h"
#include "demo/democlients.h"
#include "demo/demorandom.h"

#include <QDate>
#include <QList>
#include <functional>

namespace kvb {

struct DemoEntriesPlan {
    QDate first;      // the first working day posted
    QDate last;       // the last day posted; the accounting date is left on it
    int lines = 0;    // at least this many lines in all, spread evenly over the working days
    // The office's other work of a day (rank its place among the month's working days, 0 the
    // first), run after the day's entries under its accounting date; true when it moved accounts.
    std::function<bool(const QDate& day, int rank)> work;
};

// Posts the plan on the open year under the posting lock, each day under its own accounting date,
// then centralised. Raises platform::Error or PostingError when a posting fails (the months posted
// before stay; the month of the failing day is undone).
void PostDemoEntries(DemoRandom& random, const QList<DemoClient>& clients, const DemoCases& cases, const DemoEntriesPlan& plan);

} // namespace kvb
