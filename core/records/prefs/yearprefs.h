// Parameters written into an accounting-year database other than the open one (a closed year's,
// or the period's a feature works on), through the same store as WritePref.
#pragma once

#include "core/records/prefs/prefnames.h"
#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

// WritePref on the database db: its own row, audited in its own MODIFPARAM with its own
// accounting date. The open database, or none, is WritePref itself.
platform::Variant WritePrefIn(platform::db::Database db, Pref num, const QString& value);

} // namespace kvb
