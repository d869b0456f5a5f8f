// A print run of the fee reports: the print dialog, the job the callback draws, and the job sent
// out unless the callback reports a stop.
#pragma once

#include <QString>
#include <functional>

namespace kvb {

// False when the dialog was cancelled or draw answered false (stopped: nothing goes out).
bool RunDialogPrint(const QString& title, const std::function<bool()>& draw);

} // namespace kvb
