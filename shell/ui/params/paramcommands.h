// What the accounting menu opens of the parameter windows.
#pragma once

namespace kvb {

// Only the accountant's and the administrator's profiles may change parameters; the others are
// told so. False after the message.
bool MayChangeParameters();

// "Paramètres généraux...": for those who may change parameters, the general parameters shown
// modally (other posts see the identity page only).
void ShowGeneralParams();

// "Paramètres des loyers...": on the main post, for those who may change parameters, the rent
// parameters shown modally.
void ShowRentParams();

// "Paramètres des fermages...": on the main post, for those who may change parameters, the
// farm-lease parameters shown modally.
void ShowFarmParams();

} // namespace kvb
