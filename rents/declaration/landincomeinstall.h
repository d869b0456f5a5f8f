// Installs the rent management's land-income routines for the owner account's tab.
#pragma once

namespace kvb {

void InstallLandIncomeRoutines();

} // namespace kvb
