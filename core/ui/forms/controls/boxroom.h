// The room of a text box: a typed text must fit the box less the 90 twips its right end keeps
// free, measured in the box's own font over its inner width.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace kvb {

// A box not shown has no width of its own yet and takes any text. marginTwips: what the box's right
// end keeps free.
bool FitsBox(const QWidget& box, const QString& text, int marginTwips = 90);

// The text with its last characters dropped until it fits the box.
QString CutToBox(const QWidget& box, QString text);

// The box's text once the typed text replaces its selection, or goes in at the caret.
QString TextAfterTyping(const QLineEdit& box, const QString& typed);

// A box's text cut to its room, the caret put at its end when something was dropped.
void KeepTextWithinBox(QLineEdit& box);

} // namespace kvb
