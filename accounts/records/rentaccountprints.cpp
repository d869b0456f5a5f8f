/*
 * Keeps the single set of rent print routines its callers share.
 */
#include "accounts/records/rentaccountprints.h"

namespace kvb {

RentAccountPrintRoutines& RentAccountPrints()
{
    static RentAccountPrintRoutines routines;
    return routines;
}

} // namespace kvb
