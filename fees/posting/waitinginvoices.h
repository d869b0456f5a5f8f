// The fee invoices and credit notes saved with their printing put off to the end of the day
// (FACTMP), printed before the fees are posted and before the daily closing.
#pragma once

#include <QString>

namespace kvb {

// before completes the question ("le report des taxes", "la clôture journalière"). True when the
// caller may go on: nothing waiting, or all printed and the waiting list emptied; false when
// the user declined or cancelled (the list is kept).
bool PrintFacturesEnAttente(const QString& before);

} // namespace kvb
