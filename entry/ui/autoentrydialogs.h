// The automatic-entry dialogs shown over the entry window. While one is shown the entry window
// hands it the focus back when activated and refuses to close.
#pragma once

class QWidget;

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

} // namespace kvb
