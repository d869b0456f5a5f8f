// The sequence numbers of the land-registry requisition transfers: they restart for each date of
// effect and are kept twice, in SEQANF of the accounting-year database and in
// "EDI-LOG\ANF_NUMSEQ.txt" of the data folder (section "CRPCEN_" + the office's CRPCEN number, one
// key "DD/MM/YYYY" per date), which outlives the yearly change of database. The larger one wins.
#pragma once

#include <QString>
#include <QtGlobal>

namespace kvb {

// The last number used on that date (a date text); 0 when none, or when the text is no date.
qint32 GetAnfSeq(const QString& date);

// Records number as the last used on that date, in the table then in the file; nothing when the
// text is no date.
void SetAnfSeq(const QString& date, qint16 number);

} // namespace kvb
