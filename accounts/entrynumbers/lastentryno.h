// The last number of each band of entries, asked by every feature before it writes entries: the
// next entry takes the answer + 1. A posted entry still numbered in the held band (its lines set
// to AVANCE 0 without a new number) is an error state that the ordinary search repairs when
// asked, under the posting lock, and records in a program-wide flag that the main window reports.
#pragma once

#include "platform/db/files/database.h"

#include <QDate>
#include <QString>

namespace kvb {

// The last ordinary number (edi false) or the last held EDI number (edi true, 800000 when there
// is none). dateBound "DD/MM/YYYY" counts only lines dated up to it ("" none); a text that is not
// a date raises. repair renumbers the posted entries found above 800000 after the last ordinary
// one, in the order of their old numbers, and answers the last ordinary number they now reach.
// db Nothing: the open database.
qint32 GetLastNoEcr(bool edi, const QString& dateBound, bool repair, platform::db::Database db = {});

// GetLastNoEcr of the ordinary band with repair.
qint32 GetLastNoEcrRenum(const QString& dateBound, platform::db::Database db = {});

// The highest NOECR of the posted lines (AVANCE 0 or empty), 0 when none.
qint32 GetLastNoEcrPosted();
// The highest ordinary number of the lines typed in advance, 0 when none.
qint32 GetLastNoEcrAvance();

// The date of the last posted line in entry order (not a centralisation line); 01/01/1901 when
// there is none.
QDate GetLastPostedDate();
// The latest DATE of the posted lines (postedOnly) or of every line; 01/01/1901 when none.
QDate GetLastEcrDate(bool postedOnly);

// Set by a repair; the main window's timer tells the user, then clears it.
bool EntryNumberingRepaired();
void ClearEntryNumberingRepaired();

} // namespace kvb
