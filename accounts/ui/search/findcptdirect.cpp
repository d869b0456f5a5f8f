/*
 * Runs FINDBIS on a dialog that its caller has already loaded and filled, and reads the answer
 * before unloading, since the rows and res belong to the dialog.
 */
#include "accounts/ui/search/findcptdirect.h"

#include "accounts/ui/search/dfindcpt.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

qint32 FindCptDirect(DFindCpt& dialog, qint32 none)
{
    dialog.command(QStringLiteral("FINDBIS"));
    qint32 answer = none;
    const qint64 found = dialog.Data1().ResultCount();
    if (found == 1) {
        answer = dialog.Data1().RowCells(0).num;
    } else if (found > 1) {
        dialog.Show(platform::ui::ShowMode::Modal);
        answer = qint32(platform::Val(dialog.res));
    }
    dialog.Unload();
    return answer;
}

} // namespace kvb
