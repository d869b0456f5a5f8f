// Where the cell editor of the template and project editor may open and where its keys take it:
// the editable columns of a line, the hidden ones, the capping lines it skips.
#pragma once

#include "fees/templateedit/document/canevasdocument.h"

namespace kvb {

struct CanCell {
    int row = 0;
    int col = 0;
    bool operator==(const CanCell&) const = default;
};

// A capping line (accounts "7062019", "706129"): never edited, passed over by the keys.
bool IsCappingLine(const CanevasDocument& doc, int row);
// A line the cell editor never opens on: a capping line; in a project also the VAT line (445) and
// a line summing others (quantity "TOT...").
bool OpensNoEdit(const CanevasDocument& doc, int row);
// A project line is computed again once its quantity, tariff, series or price is stored, or once its
// nature turns into or out of a guarantee ("CAUTION") or a certificate ("BREVET").
bool StoredCellRecomputes(const CanevasDocument& doc, CanCol col, const QString& before, const QString& after);
// A column shown in the grid: the series is hidden under the 2016 and 2020 tariffs.
bool IsColumnShown(const CanevasDocument& doc, CanCol col);
// The first and last editable columns of the line (templates: 1 to 7, 1 to 4 on a 7061/7062 line
// of the 2016 and 2020 tariffs; projects: 2 to 6). On a 7061/7062 line of a project of those tariffs
// the price opens only for an article whose amount is typed (or a 7062 line clicked on its price),
// and the keys stop at the quantity once an article is chosen; col is the clicked column or the
// column the edit is on.
std::pair<int, int> EditRange(const CanevasDocument& doc, int row, int col = 0, bool click = false);

// The article-entry help shows under the editor on the tariff of a 7061/7062 line of a template of
// the 2016 or 2020 tariff while the editor is empty.
bool ShowsArticleHelp(const CanevasDocument& doc, CanCell cell, const QString& text);
// Typing on the tariff of a template of the 2016 or 2020 tariff, or on the tariff of a 7061/7062 line
// of a project of those tariffs, forgets the line's article and price.
bool TypingClearsArticle(const CanevasDocument& doc, CanCell cell);

// The document's date (GetDateProjet): a project's deed date when it is a date, else the
// accounting date.
QString GetDateProjet(const CanevasDocument& doc);

enum class CanEditKey { Enter, ShiftTab, Down, Up };
// The cell the edit moves to from cell with the key (Tab counts as Enter, Escape as Shift+Tab);
// the same cell when there is nowhere to go. The edit never leaves the grid.
CanCell NextEditCell(const CanevasDocument& doc, CanCell cell, CanEditKey key);

} // namespace kvb
