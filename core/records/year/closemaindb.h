// Closing the open accounting-year database, before it is compacted, copied or replaced.
#pragma once

namespace kvb {

// Closes the program-wide recordsets and the database, and forgets them (MainDb() is then
// Nothing). Errors are ignored: a database already closed stays closed.
void CloseMainDb();

} // namespace kvb
