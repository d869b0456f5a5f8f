// The current call of a lease as the reminders see it: its due date and the month its items
// are coded with.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QDate>
#include <QString>

namespace kvb {

// DTAPPEL with its day replaced by EXIGIBLE (when above 0), a month later for a rent paid in
// arrears (TERME 0) due before the 15th; invalid without DTAPPEL.
QDate LeaseCallDueDate(const platform::db::Recordset& lease);

// The month, on two digits, that the current call's items carry: that of DTAPPEL, or for a rent
// paid in arrears the first month of the period ending then; "" without DTAPPEL.
QString LeaseCallMonth(const platform::db::Recordset& lease);

} // namespace kvb
