// The chart of accounts of the notarial profession, table PCN of the reference database
// "KvbRem.MDB", as the chart window lists it: each number indented by its length, the accounts
// without sub-accounts marked "- ", the others shown in bold.
#pragma once

#include "platform/db/files/database.h"

#include <QString>
#include <vector>

namespace kvb {

struct PcnRow {
    QString ncpt;
    QString lib;
    QString numero;   // the indent and NCPT
    QString intitule; // the indent, the leaf mark and LIB
    bool bold = false; // an entry with sub-accounts
};

// The table PCN is there to be read.
bool PcnAvailable(const platform::db::Database& reference);

// The entries of class classDigit (1 to 7), or of the whole chart for 0, in NCPT order. Whether
// an entry has sub-accounts is judged on the whole table.
std::vector<PcnRow> PcnRows(const platform::db::Database& reference, int classDigit);

} // namespace kvb
