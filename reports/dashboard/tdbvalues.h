// The dashboard values kept by date in VALENR: each date keeps the codes of its version's list,
// taken from the values the last dashboard computation left; readers get a code's last value in
// the month that ends at a date, computing that dashboard when asked and nothing is kept; the
// history can be rebuilt date by date from the entries.
#pragma once

#include "platform/db/files/database.h"

#include <QString>
#include <QStringList>

namespace kvb {

// The codes kept for a date: index 0 for the dates before the dashboard's start, 1 after it.
const QStringList& TdbValueCodes(int index);

// The value slot of a code: the number after its first letter ("N109-1" is slot 109); -1 when none.
int TdbValueSlot(const QString& code);

// Keeps in the open database the codes of the date's list (the accounting date when date is
// empty) from the values of the last computation, one row per date and code: a code ending "-1"
// takes the comparison column. Parameter 199 moves on to the date when it is later.
void StoreTdbValues(const QString& date);

// Rebuilds the history from parameter 199 (else the year's reopening date) to the last entry
// date: each date holding a line that is not a centralisation is computed without printing and
// kept, parameter 199 following it. The codes ending "-1" are left alone: such a computation has
// no comparison values. The walk stops at the first computation that fails; what was kept stays.
// False when a computation failed.
bool InitTdbValues();

// The date offered as the start of the history: the year's reopening date (parameter 58).
QString GetTdbValuesStartDate();

// The last value of the code kept in the month ending at date; date comes back as that value's
// date, empty when none. With computeIfMissing, a value of 0 computes the date's dashboard on the
// database without printing, keeps its list and reads again.
double GetTdbValue(platform::db::Database database, const QString& code, QString& date, bool computeIfMissing);

} // namespace kvb
