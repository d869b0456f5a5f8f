// VB's kinds of numeric results, shared by the math functions and the operators.
#pragma once

#include "platform/vb/variant/variant.h"

namespace platform::vbkinds {

// A whole number as a Byte, Integer or Long Variant (the kind asked), moved up to the next
// kind (Integer, Long, then Double) while it does not fit, as VB widens a result on overflow.
Variant Whole(double value, VbType kind);

// Byte 0, Integer 1 (also Boolean and Empty), Long 2, Single 3, Double 4 (also texts and
// dates), Currency 5: the order in which VB picks the kind of an arithmetic result.
int Rank(const Variant& value);
constexpr int kByte = 0;
constexpr int kInteger = 1;
constexpr int kLong = 2;
constexpr int kSingle = 3;
constexpr int kDouble = 4;
constexpr int kCurrency = 5;

} // namespace platform::vbkinds
