// A cell of a fee line typed in the grid's editor: its check (ValidText1) and what the cell then
// holds (EditClose), the line recomputed when its definition changed.
#pragma once

#include "fees/note/feenote.h"

#include <QString>
#include <functional>

namespace kvb {

struct FeeCellCheck {
    bool accepted = true;
    QString text;    // what the editor holds afterwards
    QString message; // for the "Erreur de saisie" box when refused
    bool articleChanged = false; // "Tarif" named another article than the line's
};

// The search of a tariff article from the text typed in "Tarif" (the window installs the article
// search): the NUMTAXENOT chosen, 0 when nothing matches, below 0 when none was chosen.
using FeeArticleFinder = std::function<qint32(const QString& text, int category, int millesime, bool lockCategory)>;

// Checks the text typed in cell (row, column) of the note; "Tarif" of an article line searches its
// article with findArticle. May rewrite other cells of the line (the article, its price).
FeeCellCheck ValidFeeCell(FeeNote& note, int row, FeeCol column, const QString& typed,
                          const FeeArticleFinder& findArticle = {});

// Writes an accepted text into the cell, formatted for its column, and recomputes the line (its
// dependent lines, totals and balance check following) when it changed. True when it changed.
bool CommitFeeCell(FeeNote& note, int row, FeeCol column, const QString& accepted);

// A line of the 2016 and 2020 tariffs whose account begins "7062" or "7061": its "Tarif" names an
// article.
bool IsFeeArticleLine(const FeeNote& note, int row);

} // namespace kvb
