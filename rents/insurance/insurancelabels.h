// What the insurance prints read back from the owner lines of the premiums: the rate and the base
// written in the label ("<label> : <rate>% sur <base>"), and the PASS-GRL label's rent, charges
// and duties ("… sur ( 750+ 50+ 0)").
#pragma once

#include <QString>

namespace kvb {

// The digits, points and commas just before the first "%", a leading "." dropped when a comma
// follows it; "" without "%" or with "%" first.
QString InsuranceLabelRate(const QString& label);

// The number after the first "SUR" (any case); 0 without one.
double InsuranceLabelBase(const QString& label);

struct PassGrlAmounts {
    double rent = 0;
    double charges = 0;
    double other = 0;
};

// R after "SUR (", then C and X after the next two "+" (or, without "+", minus the numbers after
// the next two "-"); all 0 without "SUR (".
PassGrlAmounts PassGrlLabelAmounts(const QString& label);

} // namespace kvb
