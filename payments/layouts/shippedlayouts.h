// The receipt and letter-cheque layouts shipped with the program ("LCR\RC.TXT" and one
// "LCR\L" + journal + ".TXT" for each bank journal a new office pays from), put into a data folder
// where missing.
#pragma once

#include <QString>

namespace kvb {

// dataFolder: native. Never over a layout already there, which the office may have set to its own
// forms; false when a missing one could not be written.
bool InstallVoucherLayoutFiles(const QString& dataFolder);

} // namespace kvb
