// The optional modules of rent and farm-lease management. The opening of an accounting-year
// database turns both on; they go off together when the rent-index database cannot be opened,
// which hides their menus.
#pragma once

#include "platform/db/files/database.h"

namespace kvb {

struct OptionalModules {
    bool rent = true;
    bool farm = true;
};

OptionalModules& Modules();

// "Gestion\Indice.MDB" of the data folder, the published rent indices; Nothing until the rent
// menus are set up, and kept open until the program ends.
platform::db::Database RentIndexDb();
void SetRentIndexDb(const platform::db::Database& db);

} // namespace kvb
