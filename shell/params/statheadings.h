// The headings of the charges (1) and products (2) statistics: 30 lines of a nature and its
// account roots, table STAT.
#pragma once

#include <QList>
#include <QString>

namespace kvb {

constexpr int StatHeadingLines = 30;

struct StatHeading {
    QString nature;
    QString roots;
};

// A cell of the grid's two editable columns: line 1 to 30, column 1 (nature) or 2 (roots).
struct StatCell {
    int line = 1;
    int column = 1;
    bool operator==(const StatCell&) const = default;
};

// Where Enter or Tab (back: Shift+Tab) leads from a cell: forward column 2 after column 1, then
// column 1 of the next line, line 1 after line 30; back column 1 after column 2, then column 2 of
// the line above, staying on the first cell.
StatCell NextStatCell(StatCell from, bool back);

// The caption of the grid of the type.
QString StatGridCaption(int type);

// The type's headings by NUM, at most 30.
QList<StatHeading> ReadStatHeadings(int type);

// Replaces the type's rows by the 30 lines given (missing lines are written empty), all or
// nothing.
void SaveStatHeadings(int type, const QList<StatHeading>& lines);

} // namespace kvb
