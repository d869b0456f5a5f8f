// The client accounts of class 4119 moved to the new deposit account (DO): mode 1 takes back the
// new CDC reference ("F…") of those still holding an old one ("A…") from the archived transfer
// that quotes it; mode 2 writes the pairs of interest transfers from the old DO to the new one
// that the interest distribution missed for them.
#pragma once

namespace kvb {

// Mode 1: each such account whose reference is locked gets the "F" reference of an archived
// transfer of its own; a report "<YYYYMMDD>-<hhmmss> - correction réf.txt" in "EDI-LOG\VORELI\"
// lists the accounts read, found or not.
// Mode 2: each interest line ("DE 4142…") posted on a migrated account with an "F" reference
// after its migration entry, and carried by no interest transfer of that amount (waiting or
// archived), gets its pair of transfers through the installed deposit-transfer engine; the run
// is written whole or not at all, and a report "… - Transfert DCN-DO des virements des interets
// absents.txt" lists the pairs made. Nothing missing: no report.
// quiet shows no progress window. Another mode raises error 5.
void FixMigrated4119(int mode, bool quiet);

} // namespace kvb
