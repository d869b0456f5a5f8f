// The font box, size box and bold/italic/underline buttons of the letter editors: what they show
// of the selection, and the style a button inverts.
#pragma once

#include <QToolButton>
#include <array>

class QComboBox;
class QTextEdit;

namespace kvb {

using StyleButtons = std::array<QToolButton*, 3>;

// Three checkable buttons "G", "I", "S" (bold, italic, underline) that never take the focus.
StyleButtons MakeStyleButtons(QWidget* parent);

// The boxes show the selection's font and whole size when the whole selection has one; each
// button is pressed when the whole selection has its style.
void ShowSelectionFormat(const QTextEdit& editor, QComboBox& fonts, QComboBox& sizes, const StyleButtons& buttons);

// Button k (0 bold, 1 italic, 2 underline): the style inverted on the selection.
void ToggleSelectionStyle(QTextEdit& editor, int k);

// Replaces the editor's letter with the RTF read, laid out for the screen: the reader lays its
// documents out in twips for the print routines, which take their own copy of the letter.
void LoadEditorRtf(const QByteArray& rtf, QTextEdit& editor);

} // namespace kvb
