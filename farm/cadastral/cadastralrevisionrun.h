// "Indexation des revenus cadastraux..." as the user runs it: once per accounting year, the
// percentages asked for built and non-built land, confirmed, then the revision; in the year of
// the last revision, the offer to undo it so that it can be done again with other percentages.
#pragma once

#include <QString>

namespace kvb::farm {

// caption is the menu entry's caption, which titles the questions and the progress window.
void RunCadastralRevision(const QString& caption);

} // namespace kvb::farm
