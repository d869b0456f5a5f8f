// ConvertDbToEuro: the open database, kept in francs, becomes a database kept in euros. An archive
// copy first; then, in one transaction under the posting lock, the closing and reopening entries,
// the reconciliation work lines, the fee data and the rent, farm-lease and fixed-asset data, and
// the switch-over parameters. The fee template and project files are rewritten only once that
// transaction is committed. A failure anywhere leaves the database in francs.
#pragma once

#include <QString>
#include <functional>

namespace kvb {

struct EuroConversionHost {
    // Stops or restarts the main window's housekeeping timer.
    std::function<void(bool)> setTimer1Enabled;
};

// True when the conversion ran to its end; false when the archive copy failed, the posting lock
// could not be taken, step 4 was already done (parameter 156 set) or a write failed, each with
// its message, nothing converted.
bool ConvertDbToEuro(const EuroConversionHost& host = {});

} // namespace kvb
