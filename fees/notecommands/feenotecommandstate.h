// What the fee window enables and selects without asking the note anything else: the line
// commands and "Contre-passer" (MaintainCommand), and the next placeholder "[]" of the letter.
#pragma once

#include <QString>

namespace kvb {

struct FeeCommandInputs {
    bool settled = false;        // bTermine
    bool editing = false;        // the cell editor is visible or the grid's highlight is on
    QString totalText;           // lTot
    bool consultation = false;   // the consultation program
    bool entryAllowed = true;    // gSaisieOK
    bool collaborator = false;
};

struct FeeCommandState {
    bool lineCommands = false; // "Ajouter ligne", "Supprimer ligne", "Dupliquer ligne"
    bool reverse = false;      // "Contre-passer"
};

FeeCommandState MaintainCommand(const FeeCommandInputs& in);

// The line menu "Ligne de taxe..." (MenuLigne) as it pops up over its button: its items run the
// line commands of these indexes (FeeLineCommand).
struct FeeLineMenu {
    bool linesEnabled = false;   // "Supprimer cette ligne", "Dupliquer cette ligne", "Ajouter une ligne"
    bool adjustmentShown = false; // the separator and "Ajustement en fonction de la proposition reçue..."
    int raiseTwips = 0;          // how far above the button's top the menu opens
    static constexpr int kRemove = 1, kDuplicate = 2, kAdd = 0, kAdjust = 7;
};
FeeLineMenu LineMenu(const FeeCommandState& state, const QString& templateName);

// The "[]" after the selection (start, length) of the text: the selection becomes its two
// characters; false, selection unchanged, when there is none.
bool SelectNextPlaceholder(const QString& text, int& selStart, int& selLength);

} // namespace kvb
