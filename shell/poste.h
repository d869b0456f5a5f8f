// Which post this workstation runs: the main accounting post ("Kvb") or a pre-fee and
// consultation post, which starts the same program under its second name, "Kvbc".
#pragma once

#include <QString>

namespace kvb {

// True when the program path names the consultation program (its base name is "Kvbc", any case).
bool IsConsultationProgram(const QString& programPath);

// Recorded once at start from the program's own path.
void RecordProgramPath(const QString& programPath);
bool IsConsultationPost();

} // namespace kvb
