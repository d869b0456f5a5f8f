// The end-of-month documents printed into one job for the month chosen: the general ledger of the
// month, the general balance, one balance per auxiliary class, the annex documents at the last
// day of the month and the charges and products statistics, each with its bookmark. The walk stops
// at the first document that fails, and the job then goes nowhere.
#pragma once

#include "closing/monthend/monthendchoices.h"

#include <QString>
#include <functional>

namespace kvb {

// The account reports appended to the open job without their dialogs; the windows' side gives
// them. month: 1 January; accountType: 1 the general accounts, n the class n - 1. False when the
// report failed or the user stopped it.
struct MonthEndReports {
    std::function<bool(int month, bool onePerPage)> ledger;
    std::function<bool(int accountType, int month)> balance;
};

// The print dialog titled caption, then the documents of choices. False when cancelled or when a
// document failed.
bool RunMonthEndPrints(const MonthEndChoices& choices, const QString& caption, const MonthEndReports& reports);

} // namespace kvb
