#include "fees/notedialogs/ownfeequestion.h"

#include "platform/uiservices/dialogservice.h"

namespace kvb {

bool OwnFeeConfirmed()
{
    return platform::ui::MsgBox(
               QStringLiteral("Voulez-vous vraiment saisir une valeur d'émolument différente du calcul automatique ?"),
               platform::ui::vbYesNo | platform::ui::vbDefaultButton2, QStringLiteral("Attention"))
           == platform::ui::vbYes;
}

} // namespace kvb
