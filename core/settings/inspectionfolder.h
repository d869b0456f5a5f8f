// "Inspections\" of the data folder, where the files sent for an inspection are kept, and the
// file "ARRETE.TXT" in it, which records which sendings of the remote cash closing went
// out and when; the bank reconciliation clears them and marks no cash count pending.
#pragma once

#include <QString>

namespace kvb {

// Ends with "\".
QString AuditFolder();
QString AuditStateFile();

} // namespace kvb
