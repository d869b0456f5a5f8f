// How many lines a text takes in a multi-line box at its width, as the task notes are kept to
// four lines.
#pragma once

class QPlainTextEdit;
class QString;

namespace kvb {

// CountTextBoxLines: the text trimmed, a final line break left out; each paragraph word-wrapped
// in the box's font to the box's width less 165 twips, as the prints wrap their texts.
int CountTextBoxLines(const QPlainTextEdit& box, const QString& text);

} // namespace kvb
