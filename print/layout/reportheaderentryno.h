// The last entry number that report headers show. The entry numbering lives above the print
// engine: it installs its lookup at start-up, before any report is printed; tests install their own.
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

// The last ordinary entry number of db (none: the open database), counting only the lines dated
// up to dateBound ("DD/MM/YYYY", "" for no bound), after renumbering the posted entries still
// numbered above 800000 into the ordinary sequence.
using ReportLastEntryNoLookup = qint32 (*)(const QString& dateBound, platform::db::Database db);

// nullptr uninstalls.
void InstallReportLastEntryNo(ReportLastEntryNoLookup lookup);

// The installed lookup's answer; asking before one is installed is a wiring fault of the
// program, which stops it with a message saying so.
qint32 ReportLastEntryNo(const QString& dateBound, platform::db::Database db);

} // namespace kvb
