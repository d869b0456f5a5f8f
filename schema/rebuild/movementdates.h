// The dates of last movement that centralisation gives an account (CPT.DERNMVT), shared by the
// centralisation after each posting and the rebuild of every balance.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QString>

namespace kvb {

// A date of last movement as kept: Null for what is not a date or for 01/01/1901.
platform::Variant MovementDate(const platform::Variant& date);

// The date a line gives its account: the date written in a label "R*…" from its third character
// (10 characters), else the line's date.
platform::Variant LabelOrLineDate(const QString& label, const platform::Variant& lineDate);

} // namespace kvb
