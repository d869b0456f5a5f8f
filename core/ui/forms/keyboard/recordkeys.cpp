#include "core/ui/forms/keyboard/recordkeys.h"

#include "core/ui/forms/keyboard/keystates.h"
#include "platform/uiservices/gridmodel.h"
#include "platform/uiservices/keystate.h"

namespace kvb {

void RecordFormKeyDown(RecordForm& form, int keyCode)
{
    const QString name = form.Name();
    const bool ctrl = platform::ui::IsControlDown();
    switch (keyCode) {
    case vbKeyPageDown:
        form.SSCommand1_Click(2);
        return;
    case vbKeyPageUp:
        form.SSCommand1_Click(3);
        return;
    case vbKeyEscape:
        if (name == QLatin1String("FTaxe"))
            form.Unload();
        return;
    default:
        break;
    }
    if (!ctrl)
        return;
    switch (keyCode) {
    case vbKeyN:
        form.SSCommand1_Click(0);
        break;
    case vbKeyO:
        form.SSCommand1_Click(1);
        if (name == QLatin1String("FBail"))
            form.SSCommand1_Click(9);
        break;
    case vbKeyS:
        form.SSCommand1_Click(4);
        break;
    case vbKeyP:
        form.SSCommand1_Click(name == QLatin1String("FBail") ? 8 : 5);
        break;
    case vbKeyL:
        form.SSCommand1_Click(7);
        break;
    case vbKeyM:
        if (name == QLatin1String("FCpt"))
            form.SSCommand1_Click(9);
        else if (name == QLatin1String("FCptG"))
            form.SSCommand1_Click(8);
        break;
    default:
        break;
    }
}

void GridCtrlHomeEnd(int keyCode, int shift, platform::ui::GridModel& grid)
{
    if (shift != vbCtrlMask || grid.Rows() == 0 || grid.Cols() == 0)
        return;
    if (keyCode == vbKeyEnd)
        grid.SetRow(grid.Rows() - 1);
    else if (keyCode == vbKeyHome)
        grid.SetRow(0);
}

} // namespace kvb
