// A double written as decimal digits, as VB reads it (15 significant digits): the ground for
// CStr, Format and Round, so that 2.675 rounds as the 2.675 it shows, not as its binary value.
#pragma once

#include <string>

namespace platform::decimal {

// value = 0.digits x 10^exponent; digits has no leading or trailing zero, empty for zero.
struct Digits {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
};

Digits FromDouble(double value, int significant = 15);
// Keeps `decimals` places after the point (may be negative: tens, hundreds...). Halves go to
// even (VB's Round, CCur) or away from zero (Format). The sign stays, even on a zero result.
void RoundTo(Digits& number, int decimals, bool halvesToEven);
double ToDouble(const Digits& number);
// The whole part's digits ("" for 0.x) and the fraction's, zero-padded to fractionWidth.
std::string IntegerDigits(const Digits& number);
std::string FractionDigits(const Digits& number, int fractionWidth);

} // namespace platform::decimal
