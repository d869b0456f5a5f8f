// The rent and farm-lease menus, shown with their modules.
#include "shell/ui/mdimain.h"

#include "accounts/records/cptkinds.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/error.h"
#include "rents/indices/rentindices.h"
#include "shell/menus/menumodules.h"

namespace kvb {

void MDIMain::ApplyRentFarmModules()
{
    OptionalModules& modules = Modules();
    if (modules.rent || modules.farm) {
        try {
            SetRentIndexDb(OpenRentIndexStore(platform::MapPath(GetDataFolder() + QStringLiteral("Gestion\\Indice.MDB"))));
        } catch (const platform::Error&) {
            // Without the rent indices neither module can index its leases.
            modules.rent = false;
            modules.farm = false;
        }
    }
    UseRentFarmClasses(modules.rent, modules.farm);
    setMenuVisible(QStringLiteral("MenuBar"), 4, modules.rent);
    setMenuVisible(QStringLiteral("MenuCompta"), 32, modules.rent);
    setMenuVisible(QStringLiteral("MenuBar"), 5, modules.farm);
    setMenuVisible(QStringLiteral("MenuCompta"), 33, modules.farm);
}

} // namespace kvb
