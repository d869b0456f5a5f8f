// The annex date as the annex date dialog takes it: typed with ".", "-" or "," between its parts,
// completed against the accounting date, and refused before the start of the accounting year.
#pragma once

#include <QString>

namespace kvb {

// Every ".", "-" and "," becomes "/", then the text is completed with IsDateInExercice. True when
// it is a date (the text then rewritten "DD/MM/YYYY"); the text keeps its "/" either way.
bool CompleteAnnexDate(QString& text);

// Both the date and parameter 58 (start of the accounting year) are dates, the date before it.
bool AnnexDateBeforeYearStart(const QString& date);

} // namespace kvb
