// "&Dépôt de chèques..." of the automatic-entry menu: with the deposit slip in use (parameter 59)
// and under the series' lock-file record (12, or 22 for other cheque series), once the entry
// window's typed lines are posted, the journal dialog then the deposit window.
#pragma once

#include <functional>

namespace kvb {

class FSaisie;

// openEntry gives the entry window, opened as its menu opens it when needed.
void RunChequeDeposit(const std::function<FSaisie*()>& openEntry);

} // namespace kvb
