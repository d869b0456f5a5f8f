// The management codes an owner's entry line may carry (CODELF): taxes, works, fees, insurance,
// remittance, and for rent owners the charges they paid (one per charge code of CODECH). The
// entry window checks a typed code against them and the owner-operation question lists them.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// The list holds at most this many entries.
constexpr int ManagementCodeSlots = 100;

// LoadCodesCharges: the entries of the list for a management (1 rent owners, any other value the
// other owners), each "code" + TAB + label, in the list's order. Charge codes beyond the list's
// size are left out.
QStringList LoadCodesCharges(int mode);

// The code of an entry: its text before the first TAB, blanks trimmed.
QString ManagementCodeOf(const QString& entry);

} // namespace kvb
