// The title chosen by number in the civility box of the payment-details dialog: a digit selects
// the title of that number, a second digit typed soon after the two-digit number.
#pragma once

namespace kvb {

// The row of the titles list (row n is title n) that digit selects; previousDigit is the digit
// typed within the last half second, -1 when none. The two-digit number is taken when the list
// has that row, else the digit alone; -1 when the list has neither.
int CivilityRowForDigit(int previousDigit, int digit, int rows);

} // namespace kvb
