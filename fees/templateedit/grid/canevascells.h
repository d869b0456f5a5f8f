// The cells of the template and project editor that a dialog edits in place of the cell editor:
// the two stamp amounts of the stamps line, and the texts of a project's shared emolument line.
#pragma once

#include "fees/notedialogs/notequestions.h"
#include "fees/templateedit/document/canevasdocument.h"

#include <QString>

#include <functional>
#include <utility>

namespace kvb {

// The quantity of the stamps line (account "4423"), which holds its two stamp amounts.
bool IsStampsCell(const CanevasDocument& doc, int row, int col);
// The two amounts of a stamps cell, split at "+", each a plain number ("" when absent).
std::pair<QString, QString> SplitStamps(const QString& cell);
// The two amounts as the cell holds them: each "#,##0", joined by "+"; "" when both are zero.
QString JoinStamps(const QString& minute, const QString& copies);

// The texts of a price cell around its first "*", each trimmed (the right one "" without a star).
std::pair<QString, QString> AroundFirstStar(const QString& text);

// A shared emolument line (7068, 7069) of a project: its dialog edits it, whatever the column.
bool IsSharedFeeLine(const CanevasDocument& doc, int row);
// The line's texts as the shared emolument dialog takes them. Under the 2016 and 2020 tariffs
// the price cell reads "percentage * price" and the tariff label is resolved to its article by
// findArticle; under the 1978 decree it reads "first factor * coefficient".
SharedFeeTexts SharedFeeTextsOfLine(const CanevasDocument& doc, int row, const std::function<qint32(const QString&)>& findArticle);
// The confirmed answer written back into the line.
void ApplySharedFeeTexts(CanevasDocument& doc, int row, const SharedFeeTexts& texts);

} // namespace kvb
