// What the keyboard routines read off a text box, with the meaning the system's text boxes give
// it. A single-line text box is a QLineEdit, a multi-line one a QPlainTextEdit (a QTextEdit is a
// rich-text box, not a text box); the line edit inside a combo or spin box belongs to that control.
#pragma once

#include <QString>

class QWidget;

namespace kvb {

// A QLineEdit standing alone, or a QPlainTextEdit.
bool IsTextBox(const QWidget& control);
bool IsMultiLineBox(const QWidget& control);

// Alignment 0 (left) and 1 (right); a centred box is neither, and a control that is no text box
// neither.
bool IsLeftAlignedBox(const QWidget& control);
bool IsRightAlignedBox(const QWidget& control);

// ScrollBars as the system numbers them: 1 horizontal, 2 vertical, 3 both, 0 none (and for any
// control that is no multi-line box). A bar counts unless its policy is Qt::ScrollBarAlwaysOff.
int BoxScrollBars(const QWidget& control);

int BoxHeightTwips(const QWidget& control);

// The text of a text box or of a combo box's edit part; "" for other controls.
QString BoxText(const QWidget& control);
void SetBoxText(QWidget& box, const QString& text);
bool BoxHasSelection(const QWidget& box);

} // namespace kvb
