#include "schema/repair/opening/repairlevyrates.h"

#include "core/amounts/amounts.h"
#include "core/settings/globalsettings.h"
#include "core/records/prefs/prefs.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

void VerifTauxPrelev()
{
    if (platform::Val(ReadPref(Pref::DateComptable).right(4)) != 2018)
        return;
    LoadGlobalSettings();
    const GlobalSettings& settings = Settings();
    if (platform::Val(ReadPref(Pref::ImprimerEcritureAReporter)) != 0
        || ReadPref(Pref::CodePostal).startsWith(QLatin1String("98"))
        || platform::Val(ReadPref(Pref::ChambreOuCrn)) == 1 || settings.RentLinkOn)
        return;
    if (ParseMt(ReadPref(Pref::IfuTauxPrelevementObligatoire)) != 12.8
        || ParseMt(ReadPref(Pref::IfuTauxPrelevementsSociaux)) != 17.2) {
        platform::ui::MsgBox(QStringLiteral("Les taux de prélèvements sur intérêts ne semblent pas à jour. Veuillez contacter ")
                                 + settings.ProgramTitle + QStringLiteral("."),
                             platform::ui::vbCritical, settings.ProgramTitle2);
    }
}

} // namespace kvb
