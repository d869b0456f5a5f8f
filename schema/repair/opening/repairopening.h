// The repairs and checks of every opening of an accounting-year database, whether or not an
// upgrade step ran. They never touch the schema version (parameter 46).
#pragma once

namespace kvb {

// Called by the opener after the upgrade chain, once the database and its program-wide
// recordsets are open: the levy-rate warning, the reload of the program-wide settings, the purge
// of earlier days' temporary EDI folders and the exchange folder of this opening, the balance
// rebuild when an upgrade step asked for it, then the repairs of the chart of accounts. A
// failing statement goes to the opener.
void RunOpeningRepairs();

} // namespace kvb
