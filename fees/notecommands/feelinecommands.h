// The line commands of a fee note, without the window: adding lines of every kind, the account
// movement and capping lines, duplicating, deleting and the adjustment line of a participation
// note. The window closes its cell editor first, passes in the dialogs it shows and, from the
// answer, opens the editor again on the note's current row.
#pragma once

#include "fees/note/feenote.h"
#include "fees/tariff/addlinechoice.h"

#include <functional>

namespace kvb {

// The add-line dialog (AskAddLine) and the account movement dialog (AskAddToFee), passed in.
using AddLineAsker = std::function<bool(int millesime, bool fromCanevas, AddLineAnswer& answer)>;
using AddToFeeAsker = std::function<bool(const QString& movementLabel, AddToFeeAnswer& answer)>;

// What the window does once a command ran: the note's current row is the edited line.
struct FeeLineEdit {
    bool changed = false;    // a line was added, duplicated or removed: the note is modified
    bool openEditor = false; // the editor opens on the current row's quantity
    QString editorText;      // the text the editor holds when it differs from the cell (duplicate)
};

// The capping of the note is posted: no line of its emolument accounts comes or goes.
bool CappingPosted(const FeeNote& note);

// Adds a line of that account and label; with an empty account or label, the lines the add-line
// dialog answers. A non-zero amount goes as the quantity of a line just above the last one.
FeeLineEdit AjoutLigne(FeeNote& note, const QString& account, const QString& label, double amount, const AddLineAsker& ask);

// A movement of the client's account carried into the note as a treasury or disbursement line of
// the opposite sign; true when a line was added. The window shows its computation tab then.
bool AjoutLigne2(FeeNote& note, double amount, const QString& label, const AddToFeeAsker& ask);

// The capping line of that account for the amount; always true. Tests alone: road missing: the capping line added to a note.
bool AjoutLigne3(FeeNote& note, double amount, const QString& label, const QString& account);

// A copy of the current line just under it, refused for a capping, VAT or stamp line.
FeeLineEdit DupliqueLigne(FeeNote& note);

// The line commands by their button index: 0 add, 1 delete, 2 duplicate, 3 the decree texts,
// 7 the adjustment to the amount the other office proposed (caption: the menu entry's). closed:
// the note is settled, nothing is added nor duplicated.
FeeLineEdit FeeLineCommand(FeeNote& note, int index, bool closed, const AddLineAsker& ask,
                           const QString& caption = QString());

} // namespace kvb
