// Two checks tied to the computation of a fee note: the guarantee line of the 1978 decree filled
// from the loan it guarantees, and the alert on lines that still cite articles 4 and 13 of the old
// tariff.
#pragma once

#include "fees/note/feenote.h"

#include <functional>
#include <utility>

namespace kvb {

// Under the 1978 decree, the current line takes the series of the loan line (the first whose
// label speaks of "CREDIT" or "PRET", or on the same account) and its coefficient followed by
// " * 1/4", and is recomputed, unless it is already invoiced. The series taken; "" under the
// later tariffs.
QString AutoCaution(FeeNote& note);

// The rows from the first fee line (an account holding "7064") on whose label cites an article
// ("ART", any case), as "3, 5"; line(row) gives the row's account and label. Fee notes, templates
// and projects share it.
QString Article4Rows(int rowCount, const std::function<std::pair<QString, QString>(int row)>& line);
// The lines of the note that Article4Rows reports.
QString Article4Lines(const FeeNote& note);
// Asks whether to correct those rows of a document ("Cette taxe", "Ce projet") of the decree that
// still cites articles 4 or 13: true when the user chose to.
bool AskCorrectArticle4(const QString& document, const QString& decree, const QString& rows);

// Under the post-2016 tariff, asks whether to correct the lines that cite articles 4 or 13: true
// when the user chose to (the command that asked stops).
bool AlerteArticle4(const FeeNote& note);

} // namespace kvb
