// Hands the account windows the rent prints they offer.
#pragma once

namespace kvb {

void InstallRentAccountPrints();

} // namespace kvb
