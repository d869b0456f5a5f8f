// The start-of-day jobs of the opening that follow the login and belong to the opening itself:
// the euro switch-over request of a year where entry is not allowed, and the notice of the IFU
// module that the upgrade switched on.
#pragma once

namespace kvb {

// Parameter 153 at 1 asks for the switch-over, which runs only where entry is allowed: in
// another year the request is dropped (cleared).
void DropEuroSwitchOverWithoutEntry();

// Parameter 393 at 1: with the new deposit-account mode, offers the module's notice (opened
// with its program on Yes); in every case records 2 so that it is offered once.
void OfferIfuNotice();

} // namespace kvb
