// "Ré-installation des courriers standards..." of the rent and farm-lease parameter windows.
#pragma once

#include <QString>

namespace kvb {

// Asks, restores the standard templates of the code ("PFX" rent, "TDM" farm lease) and says how
// it went, under the caption of the window that asks.
void AskRestoreStandardLetters(const QString& code, const QString& caption);

} // namespace kvb
