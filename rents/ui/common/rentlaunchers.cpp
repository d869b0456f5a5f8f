/*
 * Opens search dialogs and record windows for callers that want a record number or a record on
 * screen. Each search builds its dialog on the stack, loads it, sets its options, runs it, takes
 * the number and unloads it if still loaded. The lease search decides here whether to show its
 * dialog, whereas the building and lot searches leave that to Find.
 */
#include "rents/ui/common/rentlaunchers.h"

#include "core/ui/forms/windows/formplace.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/conversions.h"
#include "rents/ui/lease/dfindbail.h"
#include "rents/ui/building/dfindimm.h"
#include "rents/ui/lot/dfindlot.h"
#include "rents/ui/building/fimm.h"

namespace kvb {

qint32 FindBailDlg(const QString& text, bool allowNew, int gestion)
{
    DFindBail dialog;
    dialog.Load();
    dialog.iGestion = gestion;
    if (gestion != 1) {
        // Farm leases: a wider list.
        dialog.SSDBGrid1->setMinimumWidth(platform::ui::TwipsToPixelsX(8050));
        dialog.resize(platform::ui::TwipsToPixelsX(8050 + 90), dialog.height());
    }
    dialog.Command2->setVisible(allowNew);
    dialog.command(QStringLiteral("INIT"));
    if (!text.isEmpty()) {
        dialog.Text1->setText(text);
        dialog.command(QStringLiteral("FIND"));
        if (dialog.ResultCount() == 0) {
            dialog.Unload();
            return -1;
        }
        if (dialog.ResultCount() == 1) {
            const qint32 num = dialog.ResultNum(0);
            dialog.Unload();
            return num;
        }
    }
    dialog.Show(platform::ui::ShowMode::Modal);
    // The dialog only hides on an answer, so res is still readable here and the unload comes
    // after.
    const qint32 answer = qint32(platform::Val(dialog.res));
    if (dialog.IsLoaded())
        dialog.Unload();
    return answer;
}

qint32 FindImmDlg(const QString& text, int criterion, bool allowNew)
{
    DFindImm dialog;
    dialog.Load();
    dialog.Command2->setVisible(allowNew);
    dialog.Text1->setText(text);
    // Criteria count from 1 and combo entries from 0: criterion 4 selects index 3.
    dialog.Combo1->setCurrentIndex(criterion - 1);
    const qint32 answer = dialog.Find(text);
    if (dialog.IsLoaded())
        dialog.Unload();
    return answer;
}

qint32 FindLotDlg(QString& text, int criterion, bool allowNew, qint32 numProp)
{
    // text is the caller's own string, so this clearing remains visible after the return.
    if (text == QLatin1String("*"))
        text.clear();
    DFindLot dialog;
    dialog.Load();
    dialog.Command2->setVisible(allowNew);
    dialog.Text1->setText(text);
    dialog.numProp = numProp;
    dialog.Combo1->setCurrentIndex(criterion - 1);
    dialog.SetProp();
    // The second box accepts input only when no owner was imposed.
    dialog.Text2->setEnabled(numProp == 0);
    const qint32 answer = dialog.Find(text);
    if (dialog.IsLoaded())
        dialog.Unload();
    return answer;
}

bool OpenFicheOnNum(RentRecordWindow& window, qint32 num)
{
    // A window already on screen keeps its place and is not initialised again.
    if (!window.isVisible()) {
        PlaceFormTopLeft(window);
        window.init();
    }
    if (!window.FindNum(num))
        return false;
    window.FicheLoadNewSave(0);
    // isHidden reads the panel's own flag; isVisible would be false for any child of a window not
    // yet shown and would trigger a needless view change.
    if (window.PictFiche->isHidden())
        window.ViewChange();
    window.Show(platform::ui::ShowMode::Modeless);
    window.raise();
    window.activateWindow();
    return true;
}

bool OpenFicheImm(qint32 num)
{
    return OpenFicheOnNum(platform::ui::DefaultInnerForm<FImm>(), num);
}

} // namespace kvb
