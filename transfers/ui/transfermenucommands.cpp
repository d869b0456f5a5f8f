#include "transfers/ui/transfermenucommands.h"

#include "core/records/prefs.h"
#include "platform/uiservices/dialogservice.h"
#include "transfers/ui/dvrtdem.h"
#include "transfers/ui/dvrtdemrefus.h"

namespace kvb::transfers {

namespace {

constexpr int transfermenuRequests = 27; // of the automatic-entry menu
constexpr int transfermenuRefused = 18;  // of the consultation menu

} // namespace

void RegisterMenuCommands(MenuCommands& commands)
{
    commands.Add(QStringLiteral("MenuMakro"), transfermenuRequests, [](int) {
        const QString caption = QStringLiteral("Demandes de virement CDCNet-EDI...");
        const QString version = ReadPref(Pref::VersionInteropActes);
        if (version.compare(QLatin1String("2007")) < 0) {
            OpenDVrtDem(caption);
            return;
        }
        // The window of the converted requests (interop 2007 and later) is not in this program yet.
        platform::ui::MsgBox(QStringLiteral("Les demandes de virement de la version d'interopérabilité ") + version
                                 + QStringLiteral(" ne sont pas encore traitées par ce poste."),
                             platform::ui::vbInformation, caption);
    });
    commands.Add(QStringLiteral("MenuConsulte"), transfermenuRefused, [](int) { OpenDVrtDemRefus(); });
}

} // namespace kvb::transfers
