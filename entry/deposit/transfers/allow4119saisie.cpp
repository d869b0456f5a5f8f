#include "entry/deposit/transfers/allow4119saisie.h"

#include "core/users/techintervention.h"
#include "platform/uiservices/dialogservice.h"

namespace kvb {

bool Allow4119Saisie(const QString& code)
{
    if (!code.startsWith(QLatin1String("4119")) || TechSessionOn())
        return true;
    platform::ui::MsgBox(QStringLiteral("Veuillez utiliser la fenêtre \"Consi&gnation...\"  du module \"Ecritures "
                                        "automatiques\" de la saisie des écritures."),
                         platform::ui::vbOKOnly, QStringLiteral("Saisie interdite !"));
    return false;
}

} // namespace kvb
