// The schema version of the accounting-year database this program is written for (parameter 46
// of a database brought up to date).
#pragma once

#include <QtGlobal>

namespace kvb {

constexpr qint32 ProgramSchemaVersion = 378;

} // namespace kvb
