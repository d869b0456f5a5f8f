// The invoice of one farm lease for one period: rent lines (commodities at their price, money rent
// with its index explanation), adjustments, duty or VAT, housing rent, land taxes per commune with
// their breakdown, young-farmer relief, the tenant's share of the fees, and in the balance invoice
// the advances invoiced and received. Written whole in place of the previous invoice, then the
// period's calls are rebuilt.
#pragma once

#include "farm/invoices/farminvoicerecords.h"

#include <QString>

namespace kvb::farm {

// Writes the lease's invoice for the period ("MM/YYYY"; "" does nothing) and its calls, all or
// nothing. Communes whose rates are too old are appended to uncomputed.
void FactureBailFerm(qint32 lease, const QString& period, UncomputedCommuneList& uncomputed);

} // namespace kvb::farm
