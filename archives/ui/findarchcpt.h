// FindArchCpt: the archive account search as the callers ask it, on the archive they opened into
// the program-wide handle. The search remembered between calls is the one of FindCpt.
#pragma once

#include <QString>

namespace kvb {

// The archive account's NUM; 0 given up, -1 nothing found by a direct search, -3 the current year.
qint32 FindArchCpt(const QString& text);

} // namespace kvb
