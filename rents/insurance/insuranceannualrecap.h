// "RECAPITULATIF ANNUEL DES PRIMES": the year's basic and optional premiums lot by lot, housing
// leases and professional ones apart, in the insurer's fixed rate columns, with the advances
// already paid (premiums dated up to 30 September) to deduct.
#pragma once

namespace kvb {

// The column a premium's rate falls in (0 for the basic cover of the section, 1 and 2 for the
// optional ones), or both of a combined rate; see the rate table of the accounting year.
struct AnnualRecapRates {
    double r1, r2, housing, professional;
};
AnnualRecapRates AnnualRecapRatesOf(int year, bool firstHalfOf2007);

// The columns (0 = the section's basic cover "M", 1, 2) a rate goes to; -1 for none.
struct AnnualRecapColumns {
    int first = -1;
    int second = -1;
};
AnnualRecapColumns AnnualRecapColumnsOf(double rate, const AnnualRecapRates& rates, bool professional);

// PrintRecapAssuAnnuel: refused with a message while December's insurance run is not made (premiums
// on calls, outside the demonstration database). False when refused or cancelled.
bool PrintRecapAssuAnnuel();

} // namespace kvb
