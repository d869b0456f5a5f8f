// The date the work of the day is dated by.
#pragma once

#include "platform/vb/variant/variant.h"

namespace kvb {

// Today, without time; in the demonstration database or where entry is not allowed (a closed
// year), the accounting date (parameter 2) instead. Null when that accounting date is not a date.
platform::Variant GetWorkDate();

} // namespace kvb
