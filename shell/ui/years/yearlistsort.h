// The order of the exercise menu: current databases by label, archives by end date, most
// recent first. Labels end with the end date "DD/MM/YYYY", which the keys turn into
// "YYYY/MM/DD" so that texts compare as dates.
#pragma once

#include "shell/ui/years/yearlist.h"
#include "shell/years/yearlistmodel.h"

namespace kvb {

// Sorts entries[first, end) by label, ascending in character-code order; a label ending with a
// date compares with that date rewritten "YYYY/MM/DD".
void SortCurrentYearEntries(QList<ExerciceEntry>& entries, qsizetype first, qsizetype end);

// Sorts entries[first, end) by end date, most recent first; a label that does not end with a
// date compares as a whole.
void SortArchiveYearEntries(QList<ExerciceEntry>& entries, qsizetype first, qsizetype end);

} // namespace kvb
