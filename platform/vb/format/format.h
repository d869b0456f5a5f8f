// VB's Format on the French workstation.
//
// Number formats: "0" digit or zero, "#" digit or nothing, "." the decimal mark (printed as a
// comma, even with no digit after it: Format(5, "#.##") is "5,"), "," between placeholders
// groups thousands with a plain blank, "%" multiplies by 100, other characters, "quoted text"
// and \x print as they are, in place (Format(0, "### ###") is " "). Up to four sections split
// by ";": positive; negative (without one, the positive section after a "-"); zero; Null. An
// empty section stands for the positive one. Halves round away from zero (Format(2.5, "0") is
// "3"), on the digits the number shows. Commas right after the last whole placeholder divide by
// a thousand each ("#,##0," shows thousands). Scientific formats ("0.00E+00") raise 5: nothing
// in the system uses them.
//
// Date formats (any case): d dd ddd dddd ddddd dddddd, w ww, m mm mmm mmmm (minutes right after
// an hour or before seconds), q, y yy yyyy, h hh, n nn, s ss, ttttt, c, "/" and ":". Names in
// French lower case: Format(d, "dddd d mmmm yyyy") is "lundi 3 janvier 2022".
//
// Text formats: "@" a character or a blank, "&" a character or nothing (filled from the right,
// or from the left after "!"), "<" lower case, ">" upper case; a second section for "" and Null.
//
// Named formats: General Number, Currency ("1 234,56 €"), Fixed, Standard, Percent, General
// Date, Long Date, Medium Date, Short Date, Long Time, Short Time.
//
// A text value is formatted as a number or a date when it reads as one (CDbl, CDate) and the
// format asks for one; otherwise it comes back unchanged. Null gives "" without a fourth
// section.
#pragma once

#include "platform/vb/variant/variant.h"

namespace platform {

// Without a format: CStr, except that Null gives "".
QString Format(const Variant& value, const QString& format = QString());

} // namespace platform
