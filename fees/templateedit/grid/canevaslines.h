// The line commands of the template and project editor: add (from the add-line dialog's answer),
// delete, duplicate and move, each keeping the lines in their sections and numbered.
#pragma once

#include "fees/tariff/addlinesources.h"
#include "fees/templateedit/document/canevasdocument.h"

#include <QString>

#include <vector>

namespace kvb {

// A message a command shows: its title, its text, and whether it is a refusal (critical icon)
// rather than a notice.
struct CanevasNotice {
    QString title;
    QString text;
    bool critical = false;
};

struct CanevasAddResult {
    int row = 0; // the last line added, 0 when none
    std::vector<CanevasNotice> notices;
};

// Adds the lines in turn: a stamps line on row 1, a VAT line last (one of each at most), any other
// where its section takes it; each marked new, with its minimum and its tariff value. With an
// article chosen (numTaxeNot), a single line takes that article as its series and tariff text.
CanevasAddResult AjoutLignes(CanevasDocument& doc, std::vector<AddLineRow> lines, qint32 numTaxeNot);

// The refusal of deleting or duplicating the row, "" when the command may run.
QString DeleteRefusal(const CanevasDocument& doc, int row);
QString DuplicateRefusal(const CanevasDocument& doc, int row);
// After the user confirmed: the row goes (not the last remaining one), its stored text kept for
// the audit of the next save. Answers the row the edit goes to.
int SupprimeLigne(CanevasDocument& doc, int row);
// A copy of the row inserted below it, marked new; answers its row.
int DupliqueLigne(CanevasDocument& doc, int row);
// Exchanges the row with its neighbour above (up) or below when both belong to the same rubric
// and the row may move that way; answers the row the line is now on (row itself when it did not
// move).
int DeplaceLigne(CanevasDocument& doc, int row, bool up);

} // namespace kvb
