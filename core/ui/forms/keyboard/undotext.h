// The text a text box held when it took the focus, which the Edit menu's "Annuler" puts back.
// Text boxes keep it through SetUndoText as they get the focus.
#pragma once

#include <QString>

namespace kvb {

void SetUndoText(const QString& text);
QString UndoText();

} // namespace kvb
