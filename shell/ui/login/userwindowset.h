// The users subsystem's windows as the login and technician-intervention services of the core
// reach them (core/userwindows.h): installed by the start-up before the first login.
#pragma once

namespace kvb {

// Installs DPass, DCodTech and FTech for the core's services, for the rest of the run.
void InstallUserWindowSet();

} // namespace kvb
