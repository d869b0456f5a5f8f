// The "Loyers" menu entries: the record windows, the owner and tenant account windows, the call
// letters window in its two modes, the leases to index and the rent indices, the collection of rents and farm leases, behind the menu's guard (both rent classes need their account window).
#pragma once

#include "core/commands/menucommands.h"
#include "platform/db/files/database.h"

#include <functional>

namespace kvb::rents {

// The rows of the "Loyers" menu (MenuLoyer).
enum class MenuLoyerItem {
    Baux = 1,
    Lots = 2,
    Immeubles = 3,
    ComptesProprietaires = 5,
    ComptesLocataires = 6,
    AvisDEcheance = 8,
    Encaissements = 10,
    Reversement = 13,
    EcheancierDesFactures = 18,
    ReversementsEnSerie = 15,
    DecomptesDeReversements = 16,
    BauxAIndexer = 21,
    IndicesDeRevision = 23,
    AideDeclarationRevenusFonciers = 50,
    QuittancesCumulatives = 60,
};

// The collection and remittance entries of the "Fermages" menu (MenuFerm).
inline constexpr int MenuFermEncaissement = 15;
// The one-owner remittance of the "Fermages" menu.
inline constexpr int MenuFermReversement = 18;
inline constexpr int MenuFermReversementEnSerie = 20;
inline constexpr int MenuFermDecomptesDeReversement = 21;

// What the entries need of the shell: the rent indices' store, open while rent management is on.
struct RentMenuServices {
    std::function<platform::db::Database()> indexStore;
    // The main window's quit routine, when the user gives up waiting for another workstation.
    std::function<void()> quit;
    // The entry draft offered before a collection (AlertBrouillard): True when the user went to it.
    std::function<bool(const QString& entryName)> wentToDraft;
    // The date dialog of the entry (its advance form when advance): True when the user confirmed
    // a date, date then holding it.
    std::function<bool(QString& date, bool advance)> askDate;
    // The main window's timer step, run once when a collection moves the accounting day.
    std::function<void()> runTimer1;
    // The tag of a menu entry: the advance sub-menus name in it the entry they stand for.
    std::function<QString(const QString& array, int index)> menuTag;
};

void RegisterMenuCommands(MenuCommands& commands, const RentMenuServices& services);

// The guard of every entry: False, after saying which collective accounts to create, when the
// owners' or the tenants' class has no account window.
bool RentClassesReady();

// The account window of a class (rents' or farm leases') on its record view, its first account
// shown; nothing when the class has no window.
void OpenClassWindow(const QString& classe);

// The remittance statements of a kind (1 rents, 2 farm leases), FRevLettre.
void OpenRemittanceStatements(int kind);

} // namespace kvb::rents
