// The keys a window gives its boxes where they differ from a dialog's: what Return and Escape do
// once the focused control leaves them, the button Escape presses when no usual caption names it,
// and the boxes whose keypad decimal key types its own character. A rule is declared on the window,
// on one of its frames or on one control; the nearest declaration at or above the focused control
// holds, and a window that declares nothing keeps the dialog's keys of windowkeys.
#pragma once

class QPushButton;
class QWidget;

namespace platform::ui {

enum class ReturnKey {
    PressesButton, // the dialog's: the focused button, else the default one, else "Ok"
    MovesOn,       // acts as Tab; a focused button is still pressed, unless the rule is the button's own
    Stays,         // nothing: the control keeps the focus
};

enum class EscapeKey {
    PressesButton, // the dialog's: the declared button, else "Annuler", "Fermer", "Quitter", "Abandonner"
    MovesBack,     // acts as Shift+Tab
    Stays,         // nothing: neither a button nor the window's closing
};

void SetReturnKey(QWidget& scope, ReturnKey key);
void SetEscapeKey(QWidget& scope, EscapeKey key);
// The button Escape presses in its window ("Fin"), before any usual caption.
void SetEscapeButton(QPushButton& button);

// The rule that holds for control: false when neither it nor a widget above it declares one.
bool DeclaredReturnKey(const QWidget& control, ReturnKey& key, bool& ownRule);
bool DeclaredEscapeKey(const QWidget& control, EscapeKey& key);
bool IsEscapeButton(const QPushButton& button);

// The keypad's decimal key types "," in the text boxes of the system's windows; a box declared
// here (an e-mail address) types the key's own character, until declared again with keeps false.
void KeepKeypadDecimal(QWidget& box, bool keeps = true);
bool KeepsKeypadDecimal(const QWidget& box);

} // namespace platform::ui
