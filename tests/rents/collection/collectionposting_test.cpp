// "Comptabiliser" of the collection dialog: the receipt entry and what hangs on it, the called
// items written back, the reminder-fee invoice, the remittance at once or the cashing delay, the
// cancellation of a receipt, all or nothing.
#include "tests/rents/collection/collectionpostingfixture.h"

namespace kvbtest {
namespace {

TEST_F(CollectionPostingTest, Smoke)
{
    pay("L06", 750);
    pay("C06", 50);
    pay("FR06", 10);
    receipt.amountText = "810";
    const kvb::rents::CollectionPosted posted = post();
    for (const QString& row : entries())
        std::cout << row.toStdString() << "\n";
    std::cout << posted.receiptEntry << " " << posted.reminderInvoice.toStdString() << "\n";
    for (const QString& row : QueryRows(db, "SELECT * FROM LCR"))
        std::cout << row.toStdString() << "\n";
    std::cout << "owner " << owner << " tenant " << tenant << " fee " << feeIncome << " vat " << vat << " c6 " << crpcen6 << " c4 " << crpcen4 << "\n";
}

} // namespace
} // namespace kvbtest
