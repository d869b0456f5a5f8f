// Giving the focus without fault: to a control only while the user works in its window, to a
// window, to the main window; and selecting a field's text as it takes the focus.
#pragma once

class QWidget;

namespace kvb {

// The window the user works in: the active MDI child of the main window, the main window when no
// child is active, or another active top-level window; nullptr when the program is not active.
QWidget* ActiveForm();

// The window holding a control: its nearest system window, else its top-level window.
QWidget* FormOf(QWidget& control);

// Focus to the control only when its window is the active one or the main window is active
// without an active child, so that a late validation never pulls the user out of another window.
void SetFocusIfActive(QWidget& control);

// Activates a shown window (an MDI child within the main window); a hidden one is left alone.
void SetFocusSafe(QWidget& form);

// Activates the window shown modally, else the main window, when there is one.
void FocusMain();

// Selects the whole text of a text box, combo box text or rich-text box; other controls are left
// alone.
void SelectAllText(QWidget& textControl);

} // namespace kvb
