// The printed list of buildings: each building with its lots and their leases (lot, owner, lease
// and tenant, place and tax invariant, entry and exit dates), by building number or by locality
// with a page per locality and only the leases that overlap the accounting year.
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

enum class BuildingListOrder { ByNumber, ByLocality };

// Writes the pages into the open print job; the progress window (when installed) shows the share
// of buildings done and may stop the run. False when stopped. year: the accounting year, used by
// the list by locality.
bool DrawBuildingList(platform::db::Database db, const QString& title, BuildingListOrder order, int year);

// The whole print: the print dialog, the job, and its output unless stopped. Nothing when the
// dialog is cancelled or there is no building. True when the job went out.
bool PrintBuildingList(platform::db::Database db, const QString& title, BuildingListOrder order);

} // namespace kvb
