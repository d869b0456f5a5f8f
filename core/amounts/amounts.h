// Amounts in French form (blank between thousands, decimal comma) whatever the workstation,
// and back: every window shows, types and rounds its amounts through these routines.
// Amounts are doubles; rounding to the amount precision is FormatNum then ParseMt.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QString>

namespace kvb {

// The value through a format. A number format (one holding "#") never gives a no-break
// space nor a "." : 1234.5 with "##,###,###,##0.00" is "1 234,50". Other formats (dates,
// texts) come back as Format writes them. With blankZero, a result without any digit other
// than 0 becomes "".
QString FormatNum(const platform::Variant& value, const QString& format, bool blankZero = false);

// A typed or displayed amount: "1 234,56", "1234.56", "1 234,56 C", "125,00 D" and
// "125,00-" (negative), ".5%" (0.005). Anything unreadable gives 0; never raises.
double ParseMt(const QString& text);

// "12,50 D" for a negative amount, "0,00 C" for zero or a positive one.
QString FormatMtDC(double amount, const QString& format);

// FormatMtDC when amounts are shown with a debit/credit suffix, FormatNum otherwise.
QString FormatMt(double amount, const QString& format);

// A balance as FormatMt displayed it: a "D" balance reads back negative, as it was shown.
double ParseSoldeText(const QString& text);

// Rounds to the amount precision (two decimals, none in the CFP area), halves away from zero;
// mode 1 first rounds to one decimal, mode 2 first to units.
double RoundMtFormat(double amount, int mode);

// The largest amount an amount field accepts: kind 1 or 2, 0 for another kind.
double MaxMtAllowed(int kind);

} // namespace kvb
