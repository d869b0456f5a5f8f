// The received cheques the office holds: posted ones with their entry, then those of advance
// entries, with sub-totals carried from page to page, totals, and the balances of the 5412 and 511
// accounts to compare with. Written into the caller's open job.
#pragma once

#include <QString>

namespace kvb {

// title: the caller's title ("CHEQUES EN PORTEFEUILLE" is then the subtitle); empty for the
// title "CHEQUES EN PORTEFEUILLE AU " + the accounting date.
void PrintChequesPortefeuille(const QString& title);

} // namespace kvb
