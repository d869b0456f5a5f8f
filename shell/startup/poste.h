// Which post this workstation runs: the main accounting post ("Kvb") or a pre-fee and
// consultation post, which starts the same program under its second name, "Kvbc".
// IsConsultationPost itself is the core's (core/programidentity.h).
#pragma once

#include "core/settings/programidentity.h"

#include <QString>

namespace kvb {

// Recorded once at start from the program's own path, as the executable name the core reads.
void RecordProgramPath(const QString& programPath);

} // namespace kvb
