// What the lower layers ask of the running program through installed interfaces: the
// workstation's services (the guarded yield, the entry numbering, the parameters, the logged user
// and table USER of the open database), the last entry number of the report headers and of the
// upgrade steps. The
// program installs them once at start-up, before it opens a database.
#pragma once

namespace kvb {

void InstallProgramServices();

} // namespace kvb
