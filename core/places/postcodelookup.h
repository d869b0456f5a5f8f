// The official codes of a French commune known by its postcode and name, from table INSEE of the
// postcode database: the INSEE code the tax declarations want, and the distribution office that
// addresses print. A "CEDEX" name, which the table does not hold, is looked for by its town within
// the department. With the postcode database closed, nothing is found.
#pragma once

#include <QString>

namespace kvb {

// The INSEE code of the commune: the postcode's only commune whatever the name; else the row of
// that postcode and name (exact, then as a beginning, then with blanks written "-"); else, for a
// "CEDEX" name, the town before CEDEX within the department. "" when nothing matches.
QString GetInseeCode(const QString& cp, const QString& commune);

// The distribution office of the postcode's first row; else, for a "CEDEX" name, that of the town
// within the department; else the commune trimmed and cut before CEDEX.
QString GetBureauDistrib(const QString& cp, const QString& commune);

} // namespace kvb
