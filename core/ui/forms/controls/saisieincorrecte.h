// The warning given when a field holds a value the window refuses: "Saisie incorrecte".
#pragma once

#include <QString>

class QWidget;

namespace kvb {

// A warning box (exclamation, OK) titled "Saisie incorrecte" showing the text; nothing for an
// empty text.
void MsgSaisieIncorrecte(const QString& text);

// The same, once the entry window FSaisie, when open, has the focus back.
void MsgSaisieIncorrecteEcr(const QString& text);

// The same, once the given window has the focus.
void MsgSaisieIncorrecteOn(const QString& text, QWidget& form);

} // namespace kvb
