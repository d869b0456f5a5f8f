// The numbered parameter store: table PREF of the accounting-year database, one text value per
// number, read and written through the program-wide parameter recordset (maindb.h). Parameters
// are written only here, so that missing rows are created and the changes of parameters whose
// description begins "***" are audited in MODIFPARAM.
#pragma once

#include "core/records/prefs/prefnames.h"
#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

// The trimmed value of parameter num, "" when it has no row or no database is open. With db a
// database other than the open one (a closed-year copy), that database's value when it has the
// row, else the open database's.
QString ReadPref(Pref num, platform::db::Database db = {});

// Writes parameter num (1 to 445), creating its row when missing; the passwords 39 and 40 given
// in clear are stored as their hash. Audits the change when the parameter's description begins
// "***" (and always for 434 and 435), then refreshes the state the rent-management program
// reads. A number without a description, a failed save or an accounting date that is not a date
// when an audit row is due raise to the caller. Answers Empty.
platform::Variant WritePref(Pref num, const QString& value);

} // namespace kvb
