// The page the general parameters window is asked to open on, set by the feature that runs
// "Paramètres généraux..." for a purpose and put back to 0 afterwards.
#pragma once

namespace kvb {

namespace parampagerequest {
constexpr int None = 0;
// The users' page, where the window runs "Gestion avancée des utilisateurs..." at once.
constexpr int UserManagement = 1;
} // namespace parampagerequest

int ParamPageRequest();
void SetParamPageRequest(int request);

} // namespace kvb
