// The "Fermages" menu entries (MenuFerm) built so far: the farm-lease window and the farm leases
// coming to their end, the reference dialogs (departments,
// commodities, communes, departmental indices), the owner and tenant account windows, the INSEE
// rent indices, the farm and housing rent indexations, the cadastral income revision and the
// adjustments, all behind the menu's guard (both farm classes
// need their account window). The entries of later farm features register here too and stay
// disabled until then.
#pragma once

#include "core/commands/menucommands.h"
#include "platform/db/files/database.h"

#include <functional>

namespace kvb::farm {

// The rows of the "Fermages" menu (MenuFerm) that have a handler.
enum class MenuFermItem {
    Baux = 0,
    Departements = 1,
    Denrees = 2,
    Communes = 3,
    ComptesProprietaires = 5,
    ComptesLocataires = 6,
    Facturation = 8,
    ListingFacturation = 9,
    RelevesFacturation = 10,
    FacturesSansTaxesFoncieres = 11,
    IndicesDepartementaux = 24,
    IndicesInsee = 25,
    IndexationFermages = 27,
    IndexationLoyersHabitation = 28,
    RevenusCadastraux = 29,
    Ajustements = 31,
    BauxExpiration = 34,
    AideDeclarationRevenusFonciers = 36,
};

struct FarmMenuServices {
    // The rent indices' store, shared with the rent menu.
    std::function<platform::db::Database()> indexStore;
};

void RegisterMenuCommands(MenuCommands& commands, const FarmMenuServices& services);

// The guard of every entry: False, after saying which collective accounts to create, when the
// farm owners' or tenants' class has no account window.
bool FarmClassesReady();

} // namespace kvb::farm
