// The directory's "Imprimer": the sheets of the third parties of the list, in its order, two a page.
#include "accounts/parties/directory/tierssheetprint.h"
#include "accounts/ui/directory/fltiers.h"
#include "print/job/printjob.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

namespace kvb {

void FLTiers::printDirectory()
{
    const QString title = QStringLiteral("Annuaire des tiers");
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return;
    QList<qint32> nums;
    for (int row = 0; row < Grid->rowCount(); ++row)
        nums.append(Grid->item(row, 0)->data(Qt::UserRole).toInt());
    // The menu's loop shows the window again once the job is out.
    Hide();
    OpenPrintJob(title);
    PrintTiersSheets(nums);
    ClosePrintJob();
    DispatchPrintJob(answer);
}

} // namespace kvb
