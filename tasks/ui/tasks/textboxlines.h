// How many lines the text of a multi-line box takes at its width, as the task notes are kept to
// four lines.
#pragma once

class QPlainTextEdit;
class QString;
class QFont;

namespace kvb {

// CountTextBoxLines: the text trimmed, a final line break left out; each paragraph word-wrapped
// to the box's width less 165 twips in its font.
int CountTextBoxLines(const QPlainTextEdit& box);
// The same for a text, a font and a width in pixels.
int CountTextLines(const QString& text, const QFont& font, int widthPixels);

} // namespace kvb
