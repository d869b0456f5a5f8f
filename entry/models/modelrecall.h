// A model recalled into the entry draft: one line per model line, its label's variables
// resolved against the accounting date, its lines linked to the model so that the posting
// records the model's last use.
#pragma once

#include "entry/models/modelrecord.h"
#include "entry/posting/postingline.h"

#include <QDate>
#include <QString>
#include <vector>

namespace kvb {

// "[MOIS]" the month name (upper case when typing is upper case), "[MOIS/AN]" the month and
// the year, "[AN]" the year, "[DATE]" the date "DD.MM.YYYY"; "[]" stays for the label cell.
QString ResolveModelLabel(const QString& label, const QDate& accountingDate, bool upperCase);

// The lines of the model as the draft takes them: a journal "*" continues the entry of the line
// above with its journal, any other line opens the next entry, numbered from firstNumber; the
// amount cell holds the model's amount as normalised ("1 250,00", "*"), which the draft stores as
// it stands (AppendModelDraft) and the grid reads back in either display.
std::vector<PostingLine> ModelDraftLines(const ModelRecord& model, qint32 firstNumber, const QDate& accountingDate);

} // namespace kvb

namespace kvb {

class EntryGrid;

// After a recall: Enter in each line's journal cell, in its account cell when it holds one, in
// its amount and label cells, so that every line passes the checks of typed lines.
void ValidateRecalledLines(EntryGrid& grid);

} // namespace kvb
