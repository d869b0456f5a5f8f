#include "entry/deposit/transfers/allow4119saisie.h"

#include "core/records/prefs/prefs.h"
#include "core/users/techintervention.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/keystate.h"

namespace kvb {

namespace {

const QString allowConsignationWindow =
    QStringLiteral("Veuillez utiliser la fenêtre \"Consi&gnation...\"  du module \"Ecritures automatiques\"");

// The refusal box; Ctrl held lets the technician through when he is admitted.
bool allowAfterRefusal(const QString& text)
{
    platform::ui::MsgBox(text, platform::ui::vbOKOnly, QStringLiteral("Saisie interdite !"));
    return platform::ui::IsControlDown() && AskTechIntervention(QString(), 0);
}

} // namespace

bool Allow4119Saisie(const QString& code)
{
    if (!code.startsWith(QLatin1String("4119")) || TechSessionOn())
        return true;
    return allowAfterRefusal(allowConsignationWindow + QStringLiteral(" de la saisie des écritures."));
}

bool AllowJlDOSaisie(const QString& journal)
{
    const QString deposit = ReadPref(Pref::JlCdcNouveauDo).trimmed();
    if (deposit.isEmpty() || journal.trimmed() != deposit || TechSessionOn())
        return true;
    return allowAfterRefusal(allowConsignationWindow + QStringLiteral("."));
}

} // namespace kvb
