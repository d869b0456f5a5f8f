// "Export fiscal (fichier FEC)...": the right, the date up to which the entries go, the export.
#pragma once

namespace kvb {

void RunExportFec();

} // namespace kvb
