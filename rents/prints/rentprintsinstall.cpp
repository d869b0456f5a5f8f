#include "rents/prints/rentprintsinstall.h"

#include "accounts/records/rentaccountprints.h"
#include "rents/prints/unpaidrecap.h"

namespace kvb {

void InstallRentAccountPrints()
{
    RentAccountPrints().PrintBauxCompte = PrintBauxCompte;
}

} // namespace kvb
