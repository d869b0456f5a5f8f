#include "transfers/ui/validation/transferdatedialog.h"

#include "print/pagelayout/pagelayoutvalues.h"
#include "print/ui/dialog/ddateannexe.h"

#include <QLabel>
#include <QLineEdit>

namespace kvb {

std::optional<QString> AskTransferDate(const QString& caption, const QString& label, const QString& proposed)
{
    const QString annexDate = LayoutValues().AnnexDate;
    // The dialog shows the annex date when it loads.
    LayoutValues().AnnexDate = proposed;
    DdateAnnexe dialog;
    dialog.SetCaption(caption);
    dialog.Label1->setText(label);
    dialog.init(0);
    dialog.Show(platform::ui::ShowMode::Modal);
    const bool ok = dialog.res == QLatin1String("0");
    const QString typed = dialog.Text1->text();
    dialog.Unload();
    LayoutValues().AnnexDate = annexDate;
    if (!ok)
        return std::nullopt;
    return typed;
}

} // namespace kvb
