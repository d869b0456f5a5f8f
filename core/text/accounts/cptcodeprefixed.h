// The code an account is shown under, read from a joined recordset that names the account's
// fields with the prefix CPT_ (GetCptCode reads them on CPT itself).
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>

namespace kvb {

// CPT_NCPT for a general account (empty CPT_CLASSE), else CPT_CLASSE + "-" + CPT_NCPT. Tests alone: road missing: the account line of the IFU declaration's print.
QString GetCptCodePrefixed(const platform::db::Recordset& rs);

} // namespace kvb
