/*
 * Tries the two-digit number first: with 15 rows, 1 then 2 gives 12, while 1 then 7 gives 7.
 */
#include "payments/details/payees/civilitynumber.h"

namespace kvb {

int CivilityRowForDigit(int previousDigit, int digit, int rows)
{
    if (previousDigit >= 0 && previousDigit * 10 + digit < rows)
        return previousDigit * 10 + digit;
    return digit < rows ? digit : -1;
}

} // namespace kvb
