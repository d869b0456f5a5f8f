// The jobs of the opening that belong to the opening itself: the tariff files received with the
// program, the renaming of the rent and farm-lease root accounts, and after the login the euro
// switch-over in progress (resumed, or dropped in a year where entry is not allowed) and the
// notice of the IFU module that the upgrade switched on.
#pragma once

#include <functional>

namespace kvb {

// The fixed formality fees and the 2020 tariff tables, each loaded when the file received with
// the program changed.
void LoadOpeningTariffs();

// The general accounts "4111" / "4112" then "4113" / "4114" + "00" of the rent and farm-lease
// classes renamed "…99", so that the classes keep their own numbers.
void RenameRentFarmRootAccounts();

// Parameter 153 at 1: a switch-over in progress, which goes on (resume: the utilities menu's
// "Basculement FRF -> EUR") where entry is allowed; in another year the request is dropped
// (cleared).
void ResumeEuroSwitchOver(const std::function<void()>& resume);

// Parameter 393 at 1: with the new deposit-account mode, offers the module's notice (opened
// with its program on Yes); in every case records 2 so that it is offered once.
void OfferIfuNotice();

} // namespace kvb
