// The code an account is shown under everywhere.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>

namespace kvb {

// The number alone for a general account (empty class), else class + "-" + number.
QString AccountCode(const QString& accountClass, const QString& number);

// From the current row of a recordset on CPT: NCPT for a general account (empty CLASSE), else
// CLASSE + "-" + NCPT.
QString GetCptCode(const platform::db::Recordset& rs);

} // namespace kvb
