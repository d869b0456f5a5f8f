// The counterpart lines of the detailed listings of journals 41, 70 and 00: whether they are
// printed, and the counterpart accounts of one entry line.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

// Journals 41, 70 and 00 from an accounting date of 2001 on, when fee postings are detailed and
// the office prints counterparts and centralisations.
bool IsJlCentraliseImpr(int journalNumber);

// The counterpart accounts of the line of `amount` on account `accountNum` (CPT.NUM) in entry
// `entryNumber` of `date`, as lines ">> <code> <label>" separated by CR: the one line of exactly
// the opposite amount when there is one, else every line of the other sign, each account once.
// Answers the number of lines put in `text`; 0 for a first entry, on the consultation post and
// when the listing prints no counterparts.
int GetContrepartiesText(const QDate& date, qint32 entryNumber, qint32 accountNum, int journalNumber, QString& text,
                         double amount);

} // namespace kvb
