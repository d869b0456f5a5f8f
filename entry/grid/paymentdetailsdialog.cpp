#include "entry/grid/paymentdetailsdialog.h"

namespace kvb {

namespace {

PaymentDetailsDialog& paymentDetailsDialog()
{
    static PaymentDetailsDialog dialog;
    return dialog;
}

} // namespace

void InstallPaymentDetailsDialog(PaymentDetailsDialog dialog)
{
    paymentDetailsDialog() = std::move(dialog);
}

const PaymentDetailsDialog& InstalledPaymentDetailsDialog()
{
    return paymentDetailsDialog();
}

} // namespace kvb
