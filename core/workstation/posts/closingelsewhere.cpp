#include "core/workstation/posts/closingelsewhere.h"

#include "core/workstation/posts/lockfile.h"
#include "platform/uiservices/dialogservice.h"

namespace kvb {

bool RefuseEntryDuringClosingElsewhere()
{
    if (!IsLockRecBusy(lockrec::DateChange))
        return false;
    platform::ui::MsgBox(QStringLiteral("La clôture journalière en cours sur un autre poste n'autorise pas l'accès à la "
                                        "saisie pour le moment."),
                         platform::ui::vbCritical, QStringLiteral("Saisie pas autorisée"));
    return true;
}

} // namespace kvb
