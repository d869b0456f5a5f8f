#include "fees/ui/note/ftaxe.h"

#include "fees/ui/note/feegridmodel.h"
#include "platform/uiservices/dialogservice.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace kvb {

bool FTaxe::GenereACCNOT2(const std::array<FeeParticipationShare, 7>& shares)
{
    note_.header.decreeOption = Combo4->currentData().toInt();
    note_.SetMillesimeTarif();
    // The templates offered follow the decree.
    const QString templateName = TextCan->text();
    fillTemplateList();
    TextCan->setText(templateName);
    Command6_Click();
    if (SSTab1->currentIndex() != 1)
        return false; // the template was refused: the focus is on its field
    // The editor opened on the template's first line would write its text over the generated one.
    Text1->hide();
    Text1->setEnabled(false);
    const FeeParticipationFill fill = kvb::GenereACCNOT2(note_, shares);
    if (!fill.error.isEmpty()) {
        platform::ui::MsgBox(fill.error, platform::ui::vbExclamation);
        return false;
    }
    note_.header.modif = true;
    grid_->Refresh();
    showTotals();
    return true;
}

} // namespace kvb
