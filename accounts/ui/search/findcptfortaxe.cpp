#include "accounts/ui/search/findcptfortaxe.h"

#include "accounts/ui/search/dfindcpt.h"
#include "accounts/ui/search/findcptdirect.h"

namespace kvb {

qint32 FindCptForTaxe(const QString& text, bool allowNew)
{
    DFindCpt dialog;
    dialog.Load();
    dialog.command(QStringLiteral("INIT_TAXE"));
    dialog.Text1->setText(text);
    // The buttons sit in one row: a hidden one leaves no gap.
    dialog.Command4->setVisible(false);
    dialog.Command2->setVisible(allowNew);
    return FindCptDirect(dialog, -1);
}

} // namespace kvb
