// The side copy of the entries, "ECR.MDB" in the data folder, that a few offices kept: its lines
// taken back into the open database's ECR, and its deletion once it has served.
#pragma once

#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"

#include <functional>

namespace kvb {

// Opens the side copy; a missing file raises (the step that needs it fails whole).
platform::db::Database OpenSideEntries();
// Deletes the side copy when there is one, errors ignored.
void KillSideEntries();

// Writes into target, a recordset in add mode, the fields of source's current row from its field
// number first on, by name; a field the target lacks is skipped. With eachIgnored, a field whose
// write fails is logged and skipped; otherwise the failure goes to the caller.
void CopyEntryFields(platform::db::Recordset target, const platform::db::Recordset& source, int first, bool eachIgnored);

// The tenant lines labelled "R*" that the side copy holds otherwise are reversed and posted again
// from the copy: for each line that wanted (side, line) answers True for, a new entry after the
// last one, dated the accounting date in journal 41, holds the line's reversal and every "R*" line
// the copy has for its account. Then asks the user to run the diagnostic's correction.
void RepostFromSideEntries(const std::function<bool(platform::db::Database, const platform::db::Recordset&)>& wanted);

} // namespace kvb
