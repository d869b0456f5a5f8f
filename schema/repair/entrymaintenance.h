// Maintenance of the entry lines and their counters that no menu reaches: the carry-over counter
// of the accounts written to a file and set from the reversal lines, the index on date and amount,
// and the last lettering code of a journal's old table.
#pragma once

#include <QString>

namespace kvb {

// "NUMECRVERSE.TXT" of the data folder: one line per account, its NUM, a tab and its NUMECRVERSE
// (the file ImportNumEcrVerse reads back).
void ExportNumEcrVerse();

// Each account of class 4112 gets as NUMECRVERSE the NUM of its last entry line coded "REV", 0
// without one.
void SetNumEcrVerse4112();

// ECR indexed on DATE and MT together ("DTMT") instead of DATE alone, and on MT.
void ReindexEcrDateMt();

// DERNLC of the journal's row of table JRX; 0 without row or without that table.
double GetJrxDernLc(const QString& journal);

} // namespace kvb
