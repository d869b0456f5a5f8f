// What the archive reads of an entry line: the date at which it counts for the last movement. A
// carry-forward line labelled "R*" followed by a date counts at that date, any other at its own.
#pragma once

#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/variant.h"

#include <QDate>

namespace kvb {

// The date of the current line of an ECR result under that rule; invalid when it has none.
QDate ArchLineDate(const platform::db::Recordset& ecr);

// The latest such date over a whole ECR result (read from its first row); Null when none.
platform::Variant ArchLastMovement(platform::db::Recordset ecr);

} // namespace kvb
