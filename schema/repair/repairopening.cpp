#include "schema/repair/repairopening.h"

#include "core/edi/component/ediexchangefolder.h"
#include "core/settings/globalsettings.h"
#include "schema/repair/repairaccounts.h"
#include "schema/repair/repairedilog.h"
#include "schema/repair/repairlevyrates.h"
#include "schema/rebuild/soldesrebuild.h"

#include <QDateTime>

namespace kvb {

void RunOpeningRepairs()
{
    VerifTauxPrelev();
    LoadGlobalSettings();
    PurgeTmpEdiLog(false);
    MakeEdiExchangeFolder(QDateTime::currentDateTime());
    if (RebuildSoldesPending()) {
        RebuildSoldes();
        SetRebuildSoldesPending(false);
    }
    RenumCpt40111();
    EnsureCpt41417000();
    DeletePlaceholderCpt();
}

} // namespace kvb
