/*
 * Holds the single table of routines, which installers fill and callers read through one
 * reference.
 */
#include "accounts/landincome/landincomeservices.h"

namespace kvb {

LandIncomeRoutines& LandIncomeServices()
{
    static LandIncomeRoutines routines;
    return routines;
}

} // namespace kvb
