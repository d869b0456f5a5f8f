// Whether a table of the open accounting-year database has a field: code that runs on an older
// structure (during its upgrade) reads or writes only what is there.
#pragma once

#include <QString>

namespace kvb {

// The main accounting database's table has a field of that name; False when the table is missing.
bool TableHasField(const QString& table, const QString& field);

} // namespace kvb
