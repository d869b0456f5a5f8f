// Closing the databases the program holds open when it ends: the accounting-year database, the
// reference database "KvbRem.MDB" and the rent-index database. Errors are ignored.
#pragma once

namespace kvb {

void CloseQuitDatabases();

} // namespace kvb
