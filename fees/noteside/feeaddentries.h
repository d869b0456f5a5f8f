// "Ajouter dans la taxe..." of the fee window's "Comptabilité" tab: the amount and label of the fee
// line made from the client's chosen entry lines, and the mark those lines then bear.
#pragma once

#include <QList>
#include <QString>

namespace kvb {

// One chosen entry line: its ECR.NUM, amount, label and whether it is in the former currency.
struct FeeEntryPick {
    qint32 num = 0;
    double amount = 0;
    QString label;
    bool otherCurrency = false;
};

struct FeeLineFromEntries {
    double amount = 0;
    QString label;
    QList<qint32> nums; // the lines to mark once the fee line is added
};

// The amount in the books' currency: a line in the former currency converted at the program's
// rate, rounded.
double FeeEntryAmount(const FeeEntryPick& pick);

// The line from the chosen lines: one line gives its amount and label, several their sum with an
// empty label; fromTextGrid (the client grid of text rows) takes the last line's label with the sum.
// A label whose third character is "/" loses its first three characters.
FeeLineFromEntries FeeLineFromPicks(const QList<FeeEntryPick>& picks, bool fromTextGrid);

// The label of a line added to the fee note: "--- " before it (once), after the first three
// characters and a blank when the third is "/".
QString MarkedEntryLabel(const QString& label);

// Marks the entry lines of the open year, each saved as entry lines are.
void MarkEntriesAddedToFee(const QList<qint32>& nums);

} // namespace kvb
