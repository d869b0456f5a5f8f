// The versions of the monthly dashboard: each report date falls under the dashboard in force
// then, which chooses its formula file and its pages.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

// 0 when the text is not a date or the date is before the dashboard's start (parameter 303 when
// it is set and not later than 01/07/2006, else 01/07/2006); 1 up to 31/12/2010; 2 from
// 01/01/2011 on.
int GetTdbVersion(const QString& date);

// The dashboard's start: the first date of version 1.
QDate GetTdbStartDate();

} // namespace kvb
