// The folder of what is handed to the inspection, "Inspections\" of the data folder, and its state
// file "ARRETE.TXT": the audit file's sendings record their cycle there, and the bank reconciliation
// clears it once the cash count is done.
#pragma once

#include <QString>

namespace kvb {

// Ends with "\".
QString AuditFolder();
QString AuditStateFile();

} // namespace kvb
