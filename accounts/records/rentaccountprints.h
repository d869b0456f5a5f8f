// The rent prints an owner's or tenant's account window offers, installed by the rent management
// (which sits above the account records) when the program starts. A routine not installed leaves
// its choice disabled.
#pragma once

#include <QString>
#include <functional>

namespace kvb {

struct RentAccountPrintRoutines {
    // PrintBauxCompte: the unpaid items of the account's leases (farm leases with farm); classe
    // is the account's class, "4111" to "4114".
    std::function<void(qint32 account, bool farm, const QString& classe)> PrintBauxCompte;
};

RentAccountPrintRoutines& RentAccountPrints();

} // namespace kvb
