// The program-wide list of accounting-year databases (the exercise menu's), for the features
// that walk the closed years. The shell, which reads the list, installs its source at start-up;
// until then (and in tests that install none) the list is empty.
#pragma once

#include "core/records/year/archivenames.h"

#include <QList>
#include <functional>

namespace kvb {

using ProgramYearsSource = std::function<QList<ArchYearEntry>()>;

// nullptr uninstalls.
void InstallProgramYears(ProgramYearsSource source);
QList<ArchYearEntry> ProgramYears();

} // namespace kvb
