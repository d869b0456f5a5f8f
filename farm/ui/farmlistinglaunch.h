// "Listing de facturation..." of the farm menu: the period, order and leases asked in the
// question dialog, then the listing printed as the print dialog chose.
#pragma once

#include <QString>

namespace kvb::farm {

void LaunchFarmInvoiceListing(const QString& caption);

} // namespace kvb::farm
