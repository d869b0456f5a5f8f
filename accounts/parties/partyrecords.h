// The party records (INTERV) and their links to accounts (CPTINTERV).
#pragma once

#include <QString>

#include <map>

namespace kvb {

// Saves a new party with the given fields (INTERV field -> text) and, when numCPTforCPTINTERV is
// above 0, its link to that account, in one transaction: the party's NUM (numINTERV). Errors of
// the database go to the caller, with nothing written.
qint32 SaveNewInterv(const std::map<QString, QString>& fields, qint32 numCPTforCPTINTERV);

} // namespace kvb
