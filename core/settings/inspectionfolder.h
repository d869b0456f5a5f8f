// The data folder's "Inspections\": copies of what went to inspectors, and "ARRETE.TXT", which
// remembers which sendings of the remote cash closing have gone out and when. The bank
// reconciliation resets it, so that no cash count stays pending.
#pragma once

#include <QString>

namespace kvb {

// Ends with "\".
QString AuditFolder();
QString AuditStateFile();

} // namespace kvb
