// "Archives ASCII (CSN)..." and step 4 of the year-end wizard: the processing date, the two yearly
// counts and the medium asked, the user's go-ahead, the archives and what became of them.
#pragma once

namespace kvb {

void RunArchivesAscii();

} // namespace kvb
