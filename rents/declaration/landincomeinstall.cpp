/*
 * Fills three slots of the shared LandIncomeServices() with this module's routines.
 */
#include "rents/declaration/landincomeinstall.h"

#include "accounts/landincome/landincomeservices.h"
#include "rents/declaration/calculdeclrf.h"
#include "rents/declaration/declrfadjustments.h"
#include "rents/declaration/declrfprint.h"

namespace kvb {

void InstallLandIncomeRoutines()
{
    // The computed result is dropped; callers of this slot get no value back.
    LandIncomeServices().CalculDeclRF = [](qint32 owner, bool farm) { CalculDeclRF(owner, farm); };
    LandIncomeServices().GetTotLoyersImmRF = GetTotLoyersImmRF;
    // This route prints with the detail of operations.
    LandIncomeServices().PrintAideDeclRF = [](qint32 owner, bool farm) { PrintAideDeclRF(owner, true, farm); };
}

} // namespace kvb
