// The keys of a dialog that its controls and the window itself leave: what a Windows dialog does
// with Return and Escape. Installed once, by the first window made.
#pragma once

class QPushButton;
class QWidget;

namespace platform::ui {

// Return and Enter press the focused button, else the default one, else "Ok"; Escape presses
// "Annuler", else "Fermer", "Quitter" or "Abandonner", and closes a modal window that has none of
// them, as its close box does. Only windows of their own answer them; an MDI child's keys belong
// to its grid. A window that declares its own rules (boxkeys) has them instead, an MDI child too.
// The keypad's decimal key types "," in the text boxes of every window.
void InstallWindowKeys();

// The button Return presses in the window when its controls leave the key; nullptr for none.
QPushButton* ReturnButton(QWidget& window);
// The button Escape presses; nullptr when there is none (a modal window then closes).
QPushButton* EscapeButton(QWidget& window);

} // namespace platform::ui
