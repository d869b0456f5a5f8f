// The printed list of the supplier-invoice schedule: each invoice with its credit notes and their
// net, a grey rule between invoices, and the grand total with the count of invoices and credit
// notes.
#pragma once

#include "entry/schedule/schedulerows.h"

#include <QList>
#include <QString>

namespace kvb {

// The lines as the list shows them, in a new print job of that title, closed for the caller to
// dispatch; false when there was no invoice.
bool PrintEchFact(const QString& title, const QString& subtitle, const QList<ScheduleLine>& lines);

} // namespace kvb
