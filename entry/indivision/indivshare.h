// A co-owner's share as INDIV.PART writes it: a fraction ("1/3"), a percentage ("50%", "12,5 %")
// or a plain number ("0,25", "0.25"), blanks ignored.
#pragma once

#include <QString>
#include <optional>

namespace kvb {

// The share as a number (1/3 is 0.333…); nothing when the text is none of these forms.
std::optional<double> EvalIndivShare(const QString& part);

} // namespace kvb
