// Enter and Tab walk through a data-entry window's fields in tab order, Shift+Tab and Escape
// walk back. A control's TabIndex is its place among its window's widgets in the Qt focus chain
// (the order setTabOrder gives). The walk lands on visible text boxes, combo boxes, check boxes,
// option buttons and the command buttons tagged "TAB"; it passes over a control tagged "NOTAB"
// or disabled, stops at none (no wrapping round) and never leaves a control tagged "NONEXT".
#pragma once

class QWidget;

namespace kvb {

void MoveFocusNext(QWidget& window, QWidget& control);
void MoveFocusPrev(QWidget& window, QWidget& control);

// direction: +1 forward, -1 backward. With no control further on, the window itself is activated.
void MoveFocus(QWidget& window, QWidget& control, int direction);

} // namespace kvb
