#include "schema/repairopening.h"

#include "core/ediexchangefolder.h"
#include "core/globalsettings.h"
#include "schema/repairaccounts.h"
#include "schema/repairedilog.h"
#include "schema/repairlevyrates.h"
#include "schema/soldesrebuild.h"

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
