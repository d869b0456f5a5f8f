// "Reconstruction de la base de données": brings a damaged or bloated accounting-year database
// back by compaction and repair when it does not open cleanly, then always rebuilds it table by
// table into a fresh file that takes its place.
#pragma once

#include <QString>

namespace kvb {

// The database file must be closed by the program. With withCopy, a safety copy is made first
// into the "-SAV" folder and its path is answered (else the empty text). The original file is
// replaced only by a complete rebuilt file: when the database cannot be opened even after
// compaction and repair, or when the rebuilt file lacks rows, the original stays in place, the
// rebuilt file stays beside it as "db1.mdb", and the blocking error is recorded and written to
// "ERR BLOQUANTE.TXT". The progress window stays open for the caller to close.
QString CompactRepairDB(const QString& databasePath, bool withCopy);

} // namespace kvb
