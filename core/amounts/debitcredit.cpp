/*
 * Splits signed amounts into two running totals, rounding each total at every addition so that it
 * never carries unrounded residue.
 */
#include "core/amounts/debitcredit.h"

#include "core/amounts/amounts.h"

namespace kvb {

void DebitCreditSums::add(double amount)
{
    if (amount < 0)
        debit = RoundMtFormat(debit - amount, 0);
    else
        credit = RoundMtFormat(credit + amount, 0);
}

} // namespace kvb
