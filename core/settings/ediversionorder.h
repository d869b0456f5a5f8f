// The CDC's EDI versions ("8.5", "9.0", "9.25", later "10.0") compared as numbers, so that a
// version with two digits before the point is not taken for an older one.
#pragma once

#include <QString>

namespace kvb {

// The version, read as a number, is floor or later.
bool EdiVersionAtLeast(const QString& version, double floor);
// The same for the version in use (parameter 334).
bool EdiVersionInUseAtLeast(double floor);

} // namespace kvb
