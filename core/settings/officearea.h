// Where the office is, as its parameters say: the CFP-franc area (French Pacific, amounts
// without decimals), Alsace-Moselle, and whether its books have switched to the euro.
// The settings loader gives the two parameters these answers rest on each time it loads the
// settings of an accounting-year database (the upgrade chain, which runs before, gives the
// postcode); until then both are empty.
#pragma once

#include <QString>

namespace kvb {

// Parameter 12, the office postcode.
QString OfficePostcode();
void SetOfficePostcode(const QString& postcode);

// Parameter 156, "Date du basculement": the date the books switched to the euro, or "".
QString EuroSwitchDate();
void SetEuroSwitchDate(const QString& date);

// The postcode begins with "98".
bool IsCfpArea();
// A switch date is known and the office is not in the CFP-franc area.
bool IsSwitchedToEuro();
// The postcode begins with "68", "67" or "57".
bool IsAlsaceMoselle();

} // namespace kvb
