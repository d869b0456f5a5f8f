// The automatic-entry dialogs shown over the entry window. While one is shown the entry window
// hands it the focus back when activated and refuses to close.
#pragma once

#include <QString>
#include <QWidget>

namespace kvb {

// In the order the entry window looks for an open one.
enum class AutoEntryDialog {
    ClientTransfer,
    FinancialTransfer,
    Consignation,
    VatInvoice,
    LandRegistryTransfer,
    MonthlyLevyPayment,
    ProfitLossBalance,
    EdiTransferRequests,
    AccountReversal,
    LevyCorrection,
    DormantAccountTransfer,
    Count
};

// The dialog counts as open while it is visible (until it is hidden or destroyed).
void SetAutoEntryDialog(AutoEntryDialog kind, QWidget* dialog);

// The first automatic-entry dialog open, null when none.
QWidget* OpenAutoEntryDialog();

// Gives the dialog the focus (it comes to the front).
void FocusAutoEntryDialog(QWidget& dialog);

// A new account asked for by a dialog of class Dialog (requester "<origin><slot>") goes into that
// slot of the open dialog through its SetCLI; false when the request is not that dialog's.
template <class Dialog>
bool AutoEntryTakesNewAccount(const QString& requester, const QString& origin, qint32 num)
{
    if (!requester.startsWith(origin))
        return false;
    if (auto* dialog = qobject_cast<Dialog*>(OpenAutoEntryDialog()))
        dialog->SetCLI(requester.mid(origin.size()).toInt(), num);
    return true;
}

} // namespace kvb
