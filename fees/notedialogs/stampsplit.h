// The split of a note's stamps between the minute with its annexes and the authentic copies,
// asked only for deeds dated before 2006.
#pragma once

#include <QString>

namespace kvb {

// From 01/01/2006 on no stamps apply: the amounts are emptied without asking.
bool StampsAsked(const QString& deedDate);

// Blank, or the number written exactly as the program writes it back: "12", "12.5", ".5", "-3";
// not "012", "12.50", "0.5", "1,5" nor "12 ".
bool IsStampAmountValid(const QString& text);
// A stamp amount written as the stamps dialog takes it back: "1000", "12.5", ".5"; "" for 0.
QString StampAmountText(double amount);

} // namespace kvb
