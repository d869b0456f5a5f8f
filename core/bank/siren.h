// The SIREN, the nine-digit number of a French company, checked by its Luhn key.
#pragma once

#include "platform/vb/variant.h"

namespace kvb {

// True for a number of at most nine digits (written on nine with leading zeros), not all zeros,
// whose Luhn sum is a multiple of 10. Texts that are not numbers, longer numbers and Null are
// False.
bool IsSirenValid(const platform::Variant& value);

} // namespace kvb
