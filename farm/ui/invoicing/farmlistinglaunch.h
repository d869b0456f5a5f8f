// "Listing de facturation..." and "Relevés de facturation..." of the farm menu: the period, order,
// leases (and for the statements the detail page) asked in the question dialog, then the listing
// printed as the print dialog chose, or the statements gathered into one document.
#pragma once

#include <QString>

namespace kvb::farm {

void LaunchFarmInvoiceListing(const QString& caption);
void LaunchFarmStatements(const QString& caption);

} // namespace kvb::farm
