#include "entry/ui/autoentries/autoentrydialogs.h"

#include <QPointer>
#include <QWidget>
#include <array>

namespace kvb {

namespace {

std::array<QPointer<QWidget>, size_t(AutoEntryDialog::Count)>& autoentrydialogsShown()
{
    static std::array<QPointer<QWidget>, size_t(AutoEntryDialog::Count)> dialogs;
    return dialogs;
}

} // namespace

void SetAutoEntryDialog(AutoEntryDialog kind, QWidget* dialog)
{
    autoentrydialogsShown()[size_t(kind)] = dialog;
}

QWidget* OpenAutoEntryDialog()
{
    for (const QPointer<QWidget>& dialog : autoentrydialogsShown()) {
        if (!dialog.isNull() && dialog->isVisible())
            return dialog.data();
    }
    return nullptr;
}

void FocusAutoEntryDialog(QWidget& dialog)
{
    dialog.raise();
    dialog.activateWindow();
}

} // namespace kvb
