// Whether a recordset or a table of the open accounting-year database has a field: code that runs
// on an older structure (during its upgrade) reads or writes only what is there.
#pragma once

#include "platform/db/field.h"

#include <QString>

namespace kvb {

// The fields hold one of that name, case ignored.
bool HasField(const platform::db::FieldCollection& fields, const QString& name);

// The main accounting database's table has a field of that name; False when the table is missing.
bool TableHasField(const QString& table, const QString& field);

} // namespace kvb
