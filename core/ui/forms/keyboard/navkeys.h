// The keyboard handlers every data-entry window calls from its controls' KeyPress, KeyDown and
// LostFocus: Enter and Tab validate a field through its window and move on, Shift+Tab (and Escape
// in combo boxes and buttons) move back, and a text box refuses what it cannot show.
//
// KeyPress handlers take the typed character (a Windows-1252 code), KeyDown handlers the key code
// and shift state of keystates.h; both set the key to 0 when the control must not receive it.
#pragma once

#include <QString>

class QWidget;

namespace kvb {

// A data-entry window's side of the contract, added to its class beside the window base.
class NavForm {
public:
    virtual ~NavForm() = default;
    // True when the value of the control being left is acceptable; may set prompt to a message
    // that the handlers show.
    virtual bool ValidControl(QString& prompt, QWidget& control) = 0;
    // False while a handler validates or shows a message, so that the LostFocus the message loop
    // delivers meanwhile does not validate a second time.
    bool gFocus = true;
};

// The handlers that validate reach the window's NavForm side; a window without one raises error
// 438, as calling a member the window lacks does.
void NavKeyPressText(QWidget& window, QWidget& box, int& keyAscii);
void NavKeyPressCombo(QWidget& window, QWidget& control, int& keyAscii);
void NavKeyPressCheck(QWidget& window, QWidget& control, int& keyAscii);
void NavKeyPressButton(QWidget& window, QWidget& control, int& keyAscii);
void NavKeyPressOption(QWidget& window, QWidget& control, int& keyAscii);
void NavKeyPressList(QWidget& window, QWidget& control, int& keyAscii); // tests alone: road missing: the keyboard layer of lists

void NavKeyDownText(QWidget& window, QWidget& box, int& keyCode, int shift);
void NavKeyDownCombo(QWidget& window, QWidget& combo, int& keyCode, int shift);
void NavKeyDownButton(QWidget& window, QWidget& control, int& keyCode, int shift);
void NavKeyDownCheck(QWidget& window, QWidget& control, int& keyCode, int shift);
void NavKeyDownOption(QWidget& window, QWidget& control, int& keyCode, int shift);
void NavKeyDownList(QWidget& window, QWidget& control, int& keyCode, int shift);

void NavLostFocusText(QWidget& window, QWidget& box);

} // namespace kvb
