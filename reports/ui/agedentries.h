// The aged balance as the menu and the balance print start it: the account selection with its
// last-movement choice (or the caller's preset), then the balance kept to the aged accounts.
#pragma once

#include <QString>

namespace kvb {

// Arguments as the balance print's; silent runs take LastMvtPreset, or "Entre 3 mois et un an"
// without one. Under a preset, AgedCreditCount gets the credit-balance accounts printed. False
// only when the user stopped it.
bool PrintAgedBalance(int& accountType, bool interactive, int silentType = 0, int silentMonth = 0,
                      const QString& silentFrom = QString(), const QString& silentTo = QString());

} // namespace kvb
