// The change of the accounting date (or, in advance entry, of the advance day) asked by the
// menus that open the entry of accounting, rents and farm leases, and by the transfer validation.
#pragma once

#include "closing/ui/date/ddate.h"

#include <QString>

namespace kvb {

// OpenChangementDate: drops the REAL parcels of the accounting date's month and after, then shows
// the date dialog on dateText ("DD/MM/YYYY"); True when the user confirmed a date that may be
// used, dateText then holding it. A date before the rent-management program's accounting date is
// refused with a message; a new date reminds the previous year's activity declaration while it
// is due, and the yearly interest-levy declarations. A confirmed change of month (or any date
// while nothing is posted beyond entry 1) computes the RADAR records at the new date.
// The caller writes the new date.
// monthChanged receives whether the dialog ran a change of month.
bool OpenChangementDate(QString& dateText, const DateChangeHost& host, bool* monthChanged = nullptr);

} // namespace kvb
