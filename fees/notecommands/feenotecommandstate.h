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

// The "[]" after the selection (start, length) of the text: the selection becomes its two
// characters; false, selection unchanged, when there is none.
bool SelectNextPlaceholder(const QString& text, int& selStart, int& selLength);

} // namespace kvb
