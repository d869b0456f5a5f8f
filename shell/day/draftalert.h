// The warning given before a module whose planned entry numbers would be upset by lines still
// waiting in the workstation's entry draft (the fee window, rent and farm receipts, the
// validation of transfers).
#pragma once

#include <QString>
#include <functional>

namespace kvb {

// Asks once per module until the entry window closes (KVB.INI [PARAM] BROUILLARD_ALERTE), never
// when parameter 147 is 1 or the draft (BROUILLARD) holds nothing. On "Oui" runs openEntry (the
// accounting menu's entry item, then the entry window's focus) and answers true: the caller
// stops. Otherwise false.
bool AlertBrouillard(const QString& module, const std::function<void()>& openEntry);

} // namespace kvb
