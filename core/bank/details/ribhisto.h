// The history of replaced bank details (table RIBHISTO), kept for EDI subscribers.
#pragma once

#include <QString>

namespace kvb {

// How many replaced bank details the record NUM = num of the table ("CPT", "INTERV", "TIERS")
// has; 0 when the office does not subscribe to the EDI service. Errors of the database go to
// the caller.
int CountRibHisto(const QString& table, qint32 num);

} // namespace kvb
