// The list of the journals with their balances: the print dialog, then every journal (code,
// title, account, debit less credit) on one page of a job of its own.
#pragma once

namespace kvb {

// True when a job was printed; nothing is opened when the dialog is cancelled or there is no
// journal.
bool PrintJournalBalances();

} // namespace kvb
