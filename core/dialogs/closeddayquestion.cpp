#include "core/dialogs/closeddayquestion.h"

#include "platform/uiservices/dialogservice.h"

namespace kvb {

bool ClosedDayConfirmed(const QString& date, const QString& title)
{
    return platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment saisir à la journée du ") + date
                                    + QStringLiteral(" qui est clôturée ?"),
                                platform::ui::vbQuestion | platform::ui::vbYesNo | platform::ui::vbDefaultButton2, title)
           == platform::ui::vbYes;
}

} // namespace kvb
