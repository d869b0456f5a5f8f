// VB's conversions, tests and operators on Variants, as the French workstation runs them:
// decimal comma, "Vrai"/"Faux", dates DD/MM/YYYY.
//
// Text read as a number (CDbl, CLng, IsNumeric, arithmetic on texts) follows the workstation:
// "1 234,56", "-12,5", "12,5-", "1,5E3", "&H1F"; blanks (also no-break ones) group thousands;
// a dot is not a decimal mark there, so "1.5" is not a number (error 13). Val is the
// locale-free reader: dot decimal, blanks ignored, stops at the first other character.
//
// Errors as VB: 13 (not convertible), 6 (out of range), 94 (Null where a value is needed),
// 11 (division by zero).
#pragma once

#include "platform/vb/strings/strings.h"
#include "platform/vb/variant/variant.h"

#include <optional>

namespace platform {

// Booleans give "Vrai"/"Faux", numbers up to 15 significant digits ("1234,5", "1E+16"), dates
// "31/12/2020", "31/12/2020 10:05:00" or "10:05:00", Empty "". Null raises 94.
QString CStr(const Variant& value);
double CDbl(const Variant& value);
// CLng, CInt and CByte round halves to even (2.5 -> 2, 3.5 -> 4); out of range raises 6.
int CLng(const Variant& value);
int CInt(const Variant& value);
int CByte(const Variant& value);
float CSng(const Variant& value);
// A Currency Variant: four decimals, halves to even.
Variant CCur(const Variant& value);
// Numbers: not 0. Texts: "Vrai"/"Faux"/"True"/"False" (any case) or a number.
bool CBool(const Variant& value);
// A Date Variant: from a date, a number (the serial) or a text (ParseDateText).
Variant CDate(const Variant& value);

// The leading number of a text: blanks, tabs and line feeds ignored, "." as decimal point,
// exponent E or D, "&H"/"&O" prefixes; stops at the first character that cannot continue it.
// Val("1 234.5xyz") is 1234.5; Val("12,5") is 12; "" gives 0.
double Val(const QString& text);

// Numbers, Booleans, Empty, and texts CDbl accepts.
bool IsNumeric(const Variant& value);
// Dates, and texts ParseDateText accepts.
bool IsDate(const Variant& value);
bool IsNull(const Variant& value);
bool IsEmpty(const Variant& value);

// Toward zero / toward minus infinity (Int(-2.5) is -3). The Variant forms keep the kind of a
// number, give Double for a text and pass Null through.
double Fix(double number);
Variant Fix(const Variant& number);
double Int(double number);
Variant Int(const Variant& number);
double Abs(double number);
Variant Abs(const Variant& number);
int Sgn(double number);
int Sgn(const Variant& number); // Null raises 94
// Halves to even, on the decimal digits the number shows: Round(2.5) is 2, Round(0.125, 2) is
// 0.12, Round(2.675, 2) is 2.68. Negative decimals raise 5.
double Round(double number, int decimals = 0);
Variant Round(const Variant& number, int decimals = 0);

// Operators. Null in gives Null out (except VbConcat, as below). Results take
// VB's kinds: the widest of Byte < Integer < Long < Single < Double < Currency (Integer and
// Long widen on overflow), Double for texts read as numbers, Date for a date plus a number.
Variant VbAdd(const Variant& a, const Variant& b); // two texts are joined, as VB's +
Variant VbSub(const Variant& a, const Variant& b); // date - date is a Double of days
Variant VbMul(const Variant& a, const Variant& b);
Variant VbDiv(const Variant& a, const Variant& b); // Double; x/0 raises 11, 0/0 raises 6
Variant VbIntDiv(const Variant& a, const Variant& b); // \ : operands rounded as CLng
Variant VbMod(const Variant& a, const Variant& b);    // sign of a
// &: Null counts as "" (Null & Null is Null); numbers and dates as CStr writes them.
Variant VbConcat(const Variant& a, const Variant& b);

// VB's comparison of two Variants: nothing when either is Null; numbers (Booleans, dates)
// numerically; texts by the compare method; a number is below any text; Empty is 0 beside a
// number and "" beside a text.
std::optional<int> VbCompare(const Variant& a, const Variant& b, int compare = vbBinaryCompare);
// Boolean Variants, or Null when either side is Null.
Variant VbLt(const Variant& a, const Variant& b, int compare = vbBinaryCompare);
Variant VbGt(const Variant& a, const Variant& b, int compare = vbBinaryCompare);
// The test of If/While: Null counts as False; other values as CBool.
bool VbTrue(const Variant& condition);

} // namespace platform
