// The descriptions of the numbered parameters, 1 to 445. A description documents its parameter
// and, when it begins with "***", marks a parameter whose changes are audited (the audit label is
// the rest of the description). Several state the coding of the value after semicolons.
#pragma once

#include <QString>

namespace kvb {

// The description of parameter num ("" for a number kept without one). A number outside 1 to
// 445 has no entry: raises error 9, as an index out of the catalogue.
QString PrefDescription(qint32 num);

} // namespace kvb
