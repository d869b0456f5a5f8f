#include "schema/repair/repairlevyrates.h"

#include "core/amounts/amounts.h"
#include "core/settings/globalsettings.h"
#include "core/records/prefs.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/conversions.h"

namespace kvb {

void VerifTauxPrelev()
{
    if (platform::Val(ReadPref(2).right(4)) != 2018)
        return;
    LoadGlobalSettings();
    const GlobalSettings& settings = Settings();
    if (platform::Val(ReadPref(104)) != 0 || ReadPref(12).startsWith(QLatin1String("98"))
        || platform::Val(ReadPref(365)) == 1 || settings.RentLinkOn)
        return;
    if (ParseMt(ReadPref(381)) != 12.8 || ParseMt(ReadPref(384)) != 17.2) {
        platform::ui::MsgBox(QStringLiteral("Les taux de prélèvements sur intérêts ne semblent pas à jour. Veuillez contacter ")
                                 + settings.ProgramTitle + QStringLiteral("."),
                             platform::ui::vbCritical, settings.ProgramTitle2);
    }
}

} // namespace kvb
