// The management code (CODELF) of a posted line, changed from the entries grid of the rent
// windows: under the entry right, audited, never on an archived year.
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

// Line num of db takes code, upper-cased; an empty code changes nothing. Refused with a message
// when db is not the open year or is an archive, or (with the rights check's own message) when
// the user lacks the entry right. True when the line was written.
bool SetLineCodeLf(platform::db::Database db, qint32 num, const QString& code);

} // namespace kvb
