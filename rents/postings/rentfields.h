// What the rent runs read of accounts and rows: the owner's label, an account by its number,
// fields read Null-safe.
#pragma once

#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/variant.h"

#include <QString>

namespace kvb {

// The label an owner is named by in the lines of the others: class, "-", the number on six
// digits, a blank and the name; "" for an account that does not exist.
QString RentOwnerLabel(qint32 numCpt);

// A number field of the current row, 0 when Null.
double RentFieldNumber(const platform::db::Recordset& rs, const QString& field);

// A text field of the current row, "" when Null.
QString RentFieldText(const platform::db::Recordset& rs, const QString& field);

// NUM of the first account numbered ncpt, of any class; 0 for a blank text or none.
qint32 GetNumCptByNcpt(const QString& ncpt);

} // namespace kvb
