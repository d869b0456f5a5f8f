// What the last run of the VAT return aid leaves for the CA3 form: the collected bases and taxes
// by rate and the balances of the deductible VAT accounts. Every run starts them at 0.
#pragma once

namespace kvb::declarations {

struct VatAidResults {
    double totalBase = 0; // normalBase + reducedBase + otherBase
    double zeroRateBase = 0;
    double normalBase = 0;
    double normalTax = 0;
    double reducedBase = 0;
    double reducedTax = 0;
    double otherBase = 0;
    double otherTax = 0;
    double deductibleFixedAssets = 0;
    double deductibleOther = 0;
};

// The results of the last run, kept until the next one.
VatAidResults& LastVatAidResults();

} // namespace kvb::declarations
