// The land tax of one commune for one invoice of a lease: the fourteen kinds of tax, each split
// between tenant and owner, from the lease's land-tax row, the commune's rates and the office's
// fee rates. A commune whose rates are out of date is not computed and goes into the run's list.
#pragma once

#include "farm/invoices/farminvoicerecords.h"
#include "farm/leases/farmlease.h"

#include <QString>
#include <array>

namespace kvb::farm {

struct TaxShare {
    double tenant = 0;
    double owner = 0;
};

inline constexpr int kLandTaxKinds = 14;

// The kinds in their order, which is also the ORDRE of the breakdown rows: 1 "Commune" ... 14
// "Frais de gestion de la fiscalité directe locale".
QString LandTaxKindLabel(int ordre);

struct CommuneLandTax {
    QString label; // "" when the commune does not exist
    std::array<TaxShare, kLandTaxKinds> shares{};
    double TenantTotal() const;
};

// The tax of the row for the period ("MM/YYYY"), the yearly tax divided by divisor (0 charges
// nothing). Parameter 115 comes from the rent settings as last loaded.
CommuneLandTax CalcImpotCommune(const QString& period, qint32 lease, const LandTaxRow& row, double divisor,
                                UncomputedCommuneList& uncomputed);

} // namespace kvb::farm
