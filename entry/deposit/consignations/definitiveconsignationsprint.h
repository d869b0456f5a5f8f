// The printed list of the register of definitive consignations: one block per row (entry, account
// and amount, then the case, the reason and the deposit numbers, then the last address).
#pragma once

#include <QList>
#include <QString>

namespace kvb {

// The rows nums in their order, in a new print job of that title, kept for the caller to
// dispatch (ClosePrintJob done); false when there was no row.
bool PrintConsiDef(const QString& title, const QString& subtitle, const QList<qint32>& nums);

} // namespace kvb
