// The printed account list: one line per listed account with its last movement, debit, credit
// and balance, sub-totals carried from page to page, the totals and those of the ticked accounts,
// written as the current print job; the caller asks the print dialog before and sends the job
// where it answered after.
#pragma once

#include "accounts/accountlist/accountlistticks.h"

#include <QString>

namespace kvb {

// Opens, fills and closes the print job of that title; subtitle: the criteria of the search.
void PrintAccountList(const QString& title, const QString& subtitle, const AccountListTicks& list);

} // namespace kvb
