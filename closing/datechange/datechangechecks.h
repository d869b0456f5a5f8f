// What the change of accounting date looks up in the open database before it lets a day go by,
// and what it rewrites once a new day is taken.
#pragma once

#include <QDate>

namespace kvb {

// Lines typed in advance (AVANCE 9) dated before limit.
bool HasAdvanceLinesBefore(const QDate& limit);
// Lines typed in advance dated day.
bool HasAdvanceLinesOn(const QDate& day);

// Invoiced fee lines not yet carried into the accounts (numbered after parameter 32, not marked
// to stay out of the carry-over).
bool HasFeesToCarryOver();

// CDCNet-EDI transfers validated on day and booked on general account 41430000 whose entry line
// still waits to be dispatched to the client accounts.
bool HasUndispatchedEdiTransfers(const QDate& day);

// The last daily closing (CLOJ, by NUM) was a simplified day; closedDay receives its date.
bool LastClosedDayIsSimplified(QDate& closedDay);

// The held EDI lines (AVANCE 2) take the new day; the transfers still to send lose their
// prepared document, which must be made again for that day.
void RedateHeldEdiLines(const QDate& day);

} // namespace kvb
