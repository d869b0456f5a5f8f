// "Export des données pour intégration dans le Rapport d'inspection" of the audit menu: refused
// without the general accounts' right, else the date typed in the annex date dialog, refused after the accounting date or before the first day of
// its year, then the export written.
#pragma once

namespace kvb {

void RunAuditExportEntry();

} // namespace kvb
