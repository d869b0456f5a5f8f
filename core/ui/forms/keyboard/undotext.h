// The text a text box held when it took the focus, which the Edit menu's "Annuler" puts back.
// Every text box of the program keeps it as the user enters the box; a window that gets the focus
// back (after a message box) keeps the text of the first entry.
#pragma once

#include <QString>

namespace kvb {

void SetUndoText(const QString& text);
QString UndoText();

// Installed once, at start-up: text boxes keep their text as they get the focus.
void KeepUndoTextOnFocus();

} // namespace kvb
