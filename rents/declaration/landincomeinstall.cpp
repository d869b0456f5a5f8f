#include "rents/declaration/landincomeinstall.h"

#include "accounts/landincome/landincomeservices.h"
#include "rents/declaration/calculdeclrf.h"
#include "rents/declaration/declrfadjustments.h"

namespace kvb {

void InstallLandIncomeRoutines()
{
    LandIncomeServices().CalculDeclRF = [](qint32 owner, bool farm) { CalculDeclRF(owner, farm); };
    LandIncomeServices().GetTotLoyersImmRF = GetTotLoyersImmRF;
}

} // namespace kvb
