// The lines of a model entry as the DATA memo holds them: one line per carriage return (no line
// feed), four fields separated by tabs: journal code ("*": the entry of the line above), account
// code, amount text ("*" passed as it is), label. A line with fewer than three tabs is skipped.
#pragma once

#include <QString>
#include <vector>

namespace kvb {

struct ModelLine {
    QString journal;
    QString account;
    QString amount;
    QString label;

    // The four cells are blank.
    bool Blank() const;
};

// The lines of DATA, empty and short lines left out; amounts in the older dot-decimal form are
// converted ("1,234.56" becomes "1 234,56").
std::vector<ModelLine> ParseModelData(const QString& data);

// DATA from the grid's rows: a carriage return before every row but the first, a blank row
// written as an empty line.
QString BuildModelData(const std::vector<ModelLine>& rows);

// An amount as stored, read, when longer than three characters: with "." third from the end its
// "," become blanks and its "." become ","; with "," there its "." become blanks.
QString ModelAmountText(const QString& stored);

} // namespace kvb
