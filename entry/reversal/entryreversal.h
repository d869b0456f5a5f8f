// The reversal of one posted entry: read its lines, refuse the entries that are reversed
// elsewhere, and type the opposite lines into the entry grid through the cells' own checks.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace kvb {

class EntryGrid;

struct ReversalLine {
    QString jl;      // two digits
    QString account; // the account's code
    QString amount;  // the opposite of MT, number format
    QString piece;
    QString label;   // the reversal label
    qint32 numEch = 0;
    bool transit = false; // on 58000000
    double mt = 0;
};

struct ReversalEntry {
    qint32 noEcr = 0;
    qint32 numEcrFound = 0; // ECR.NUM of the first line, 0 when the entry does not exist
    QString refusal;        // "" when the entry may be reversed
    std::vector<ReversalLine> lines;
    double transitSum = 0;      // the MT of its 58000000 lines
    bool firstOnTransit = false; // its first line is on 58000000
    QString firstTypeEcr;
};

// "ANNUL." + no-break space + "ECR." + number + " DU " + "DD/MM" + " - " + label, trimmed, without
// trailing "*".
QString ReversalLabel(qint32 noEcr, const QDate& date, const QString& label);

// The entry's lines and the first refusal that applies; anyState reads the lines whatever their
// state (the entries that follow on 58000000), otherwise only posted lines.
ReversalEntry ReadReversal(qint32 noEcr, bool allowAll, bool anyState = false);

// Types the entry's lines into the grid's typing lines; false when a cell refused a line (the
// lines typed so far stay in the grid).
bool TypeReversal(EntryGrid& grid, const ReversalEntry& entry);

} // namespace kvb
