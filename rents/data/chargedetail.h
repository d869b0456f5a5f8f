// The detail of other charges held by leases and lots (CHAUTREDET): lines separated by a single
// CR, each of five fields ended by a TAB (code, label, amount, from-date, to-date). Every reader
// and writer of the detail goes through here so that they all agree on what a line is.
#pragma once

#include <QList>
#include <QString>

namespace kvb {

struct ChargeDetailLine {
    QString code;
    QString label;
    QString amount; // as stored, in the amount format
    QString from;   // "" when the line holds no from-date field
    QString to;     // "" when the line holds no to-date field
    int fields = 0; // TAB-ended fields the line holds, at most 5
};

// The lines holding at least minFields TAB-ended fields; the others are skipped, and anything
// after the fifth TAB is ignored.
QList<ChargeDetailLine> ReadChargeDetail(const QString& text, int minFields = 5);

// The lines written back: the five fields each followed by a TAB, lines joined by CR.
QString WriteChargeDetail(const QList<ChargeDetailLine>& lines);

// The sum of the amounts of the detail's lines, in the amount format.
double SumChargeDetail(const QString& text);

} // namespace kvb
