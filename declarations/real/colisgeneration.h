// GenereEtat: one document of a REAL parcel made ready to view, print and send: its print job and
// data file (computed once, then reused), the activity counts and fee-line numbers added to the
// data file, the XML made by the EDI component, and the item marked generated when the XML names
// the office rightly.
#pragma once

#include "declarations/real/colisdocument.h"

#include <QString>

namespace kvb {

// The six activity counts as typed, year N then N-1: deeds, employees, successions.
struct ColisCounts {
    QString nrep, nrepAnt, nsal, nsalAnt, nsucc, nsuccAnt;
};

struct ColisGeneration {
    bool xml = false;     // the XML exists after the run
    bool zero = false;    // bEstZero: a dashboard with no assets and no liabilities
    bool csnZero = false; // bCsnEstZero: the dashboard names the office by a wrong code
};

// The 7062 fee lines with an amount from 1 January of date's year to date, in the books that cover
// date; 0 when none do.
int ColisFeeLineCount(const QDate& date);

// Writes the counts and the two fee-line numbers into the dashboard's data file.
void WriteColisCounts(const QString& dataFile, const ColisCounts& counts, const QDate& reportDate);

// GenereEtat for the document of item itemNum (0: none) of parcel parcelNum: the dashboard, or the
// fee statistics of the report date's quarter with the deeds and succession declarations counted
// in counts.
ColisGeneration GenereEtat(const ColisDocument& document, const ColisCounts& counts, qint32 itemNum, qint32 parcelNum,
                           bool stayBad);

} // namespace kvb
