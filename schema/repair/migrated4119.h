// The client accounts of class 4119 moved to the new deposit account that still hold their old
// CDC reference ("A…"): the new one ("F…") is taken back from the archived transfer that quotes it.
#pragma once

namespace kvb {

// Mode 1: each such account whose reference is locked gets the "F" reference of an archived
// transfer of its own; a report "<YYYYMMDD>-<hhmmss> - correction réf.txt" in "EDI-LOG\VORELI\"
// lists the accounts read, found or not. quiet shows no progress window. Mode 2 (the interest
// transfers the distribution missed) needs the deposit-transfer engine and is refused (error 5).
void FixMigrated4119(int mode, bool quiet);

} // namespace kvb
