// The program-wide values that amount formatting reads: the amount format, the debit/credit
// display switch and the office's franc. The settings loader sets them each time it loads the
// settings of an accounting-year database (the upgrade chain, which runs before, sets the formats
// of the year's area); until then they hold the values of an office in metropolitan France with
// signed display.
#pragma once

#include <QString>

namespace kvb {

// The display format of amounts: "##,###,###,##0.00", or "#,###,###,###,##0" in the CFP area.
QString AmountFormat();
void SetAmountFormat(const QString& format);

// Its two siblings: zero shown as one blank ("##,###,###,##0.00;-##,###,###,##0.00; "), and zero
// shown as nothing ("###,###,##0.00;;\"); without decimals in the CFP area.
QString AmountFormatSigned();
void SetAmountFormatSigned(const QString& format);
QString AmountFormatBlankZero();
void SetAmountFormatBlankZero(const QString& format);

// The three formats of the office's area: without decimals in the CFP area.
void SetAmountFormatsForArea(bool cfp);

// Amounts shown with a " D"/" C" suffix instead of a sign (parameter 222 equals 1).
bool SaisieDC();
void SetSaisieDC(bool on);

// The franc of the office, "FRF" or "CFP": amounts in it are written in words as francs.
QString FrancCurrency();
void SetFrancCurrency(const QString& currency);

} // namespace kvb
