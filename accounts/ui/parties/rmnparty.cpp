#include "accounts/ui/parties/rmnparty.h"

#include "accounts/ui/parties/finterv.h"
#include "platform/uiservices/doevents.h"

#include <algorithm>

namespace kvb {

bool CreateRmnParty(const RmnChoice& choice, qint32 account, const QString& classe)
{
    FInterv party;
    party.Load();
    party.init(-1, classe, 0);
    platform::ui::DoEvents();
    for (const auto& [field, value] : RmnPartyFields(choice)) {
        if (field == QLatin1String("BQ_TYPEIBAN"))
            party.Combo1->setCurrentIndex(std::max(0, party.Combo1->findText(value)));
        else if (QLineEdit* box = party.Box(field))
            box->setText(value);
    }
    party.numCPTforCPTINTERV = account;
    platform::ui::DoEvents();
    party.Show(platform::ui::ShowMode::Modal);
    const bool saved = party.numINTERV > 0;
    party.Unload();
    return saved;
}

} // namespace kvb
