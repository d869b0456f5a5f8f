// The months of a rent period and of a farm invoicing period, and the invoicing months of a farm
// lease: plain rules on the codes the leases store, shared by the rent features and the upgrade
// steps that convert leases.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// Months of one rent period for a lease's PERIODICITE: 0 monthly (1), 1 quarterly (3), 2 annual
// (12), 3 half-yearly (6), anything else 0.
int GetMoisPeriode(int periodicite);

// Months of one invoicing period for a farm lease's PERFACT (0 annual 12, 1 half-yearly 6,
// 2 three times a year 4, 3 quarterly 3, else 0); periodsPerYear gets 1, 2, 3, 4 (else 1).
int GetMoisPeriodeFerm(int perfact, int& periodsPerYear);

// The n invoicing months of a farm lease as two-digit texts: each month given in moisFact (two
// digits separated by "/"), or, when missing or 0, the month before plus the months of the period,
// 12 taken off above 12.
QStringList InvoicingMonths(int perfact, const QString& moisFact);

} // namespace kvb
