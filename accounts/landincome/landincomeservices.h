// The land-income declaration aid is computed by the rent management, which sits above the account
// records: it installs its routines here when the program starts, so that the owner's tab can
// refresh the aid and read a building's rents. A routine not installed leaves the stored rows as
// they are (no computation) and gives no rents.
#pragma once

#include <QString>
#include <functional>

namespace kvb {

struct LandIncomeRoutines {
    // CalculDeclRF without print: the owner's DECLRF rows for its farm leases (farm) or buildings.
    std::function<void(qint32 owner, bool farm)> CalculDeclRF;
    // GetTotLoyersImmRF: the detail of the building's rents of the year subject to the additional tax.
    std::function<QString(qint32 building, qint32 owner)> GetTotLoyersImmRF;
    // PrintAideDeclRF of one owner: the printed aid, detailed, of its farm leases (farm) or buildings.
    std::function<void(qint32 owner, bool farm)> PrintAideDeclRF;
};

LandIncomeRoutines& LandIncomeServices();

} // namespace kvb
