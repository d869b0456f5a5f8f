// The fields of the farm invoicing dialog as the user leaves them: the period (or day) written
// whole, the department on two digits.
#pragma once

#include <QString>

namespace kvb::farm {

// By period: "3/2024" gives "03/2024" when "01/" + text is a date; by day: a date gives
// "DD/MM/YYYY". Anything else comes back as typed.
QString FarmPeriodFieldText(const QString& text, bool byDay);
// The text is a period (or a day) "Ok" accepts.
bool FarmPeriodFieldValid(const QString& text, bool byDay);
// The number on two digits; "" for 0 or an empty text.
QString FarmDepartmentFieldText(const QString& text);

} // namespace kvb::farm
