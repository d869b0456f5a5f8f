// Dates as the rent routines pass them: "DD/MM/YYYY" texts or stored date fields, turned into
// calendar dates and back.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QString>

namespace kvb {

// The date of a date field or of a date text; invalid when the value is not a date.
QDate RentDateOf(const platform::Variant& value);

// "DD/MM/YYYY"; "" for an invalid date.
QString RentDateText(const QDate& date);

} // namespace kvb
