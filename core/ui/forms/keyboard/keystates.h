// Keys as the system's windows name them (VB's key codes, the Windows virtual keys) and which of
// them are held down, for routines that poll the keyboard instead of waiting for a key event.
#pragma once

#include <Qt>
#include <functional>

namespace kvb {

constexpr int vbKeyBack = 8;
constexpr int vbKeyTab = 9;
constexpr int vbKeyReturn = 13;
constexpr int vbKeyShift = 16;
constexpr int vbKeyControl = 17;
constexpr int vbKeyMenu = 18; // Alt
constexpr int vbKeyEscape = 27;
constexpr int vbKeySpace = 32;
constexpr int vbKeyPageUp = 33;
constexpr int vbKeyPageDown = 34;
constexpr int vbKeyEnd = 35;
constexpr int vbKeyHome = 36;
constexpr int vbKeyLeft = 37;
constexpr int vbKeyUp = 38;
constexpr int vbKeyRight = 39;
constexpr int vbKeyDown = 40;
constexpr int vbKeyInsert = 45;
constexpr int vbKeyDelete = 46;
// Digits and capital letters keep their character code: vbKey0 is 48, vbKeyA 65.
constexpr int vbKey0 = 48;
constexpr int vbKeyA = 65;
constexpr int vbKeyL = 76;
constexpr int vbKeyM = 77;
constexpr int vbKeyN = 78;
constexpr int vbKeyO = 79;
constexpr int vbKeyP = 80;
constexpr int vbKeyQ = 81;
constexpr int vbKeyS = 83;
constexpr int vbKeyF1 = 112;
constexpr int vbKeyF2 = 113;
constexpr int vbKeyF3 = 114;
constexpr int vbKeyF4 = 115;
constexpr int vbKeyF5 = 116;
constexpr int vbKeyF6 = 117;
constexpr int vbKeyF7 = 118;
constexpr int vbKeyF8 = 119;
constexpr int vbKeyF9 = 120;
constexpr int vbKeyF10 = 121;
constexpr int vbKeyF11 = 122;
constexpr int vbKeyF12 = 123;

// The shift state of a KeyDown event: sums of these.
constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;

// The key code of a Qt key (Qt::Key_PageDown gives 34); 0 for a key the system never names.
int VbKeyCode(int qtKey);
int VbShiftState(Qt::KeyboardModifiers modifiers);

// The key is held down in a window of the program. Shift and Ctrl answer as the platform's key
// state does (tests hold them with HeldKeys); other keys are followed from the key events of the
// program's windows, and count as released once the keyboard moves to another window.
bool IsKeyDown(int vbKey);
// Some key of the program's windows is held down, as IsKeyDown follows them.
bool AnyKeyHeld();
// The listener hears each press of a key the system names, before any window handles it: a poll
// that rests while no key is held wakes up at once. One listener; an empty one stops listening.
void ListenToKeyPresses(std::function<void()> listener);

// KeyDownThrottled: True when the key is held, or was pressed since this last asked for it, and
// more than a second has passed since this last answered True for any key; a held key thus acts
// at most once a second, and a press shorter than the poll is not lost.
bool KeyDownThrottled(int vbKey);
// The presses not asked for yet are forgotten: those made while the poll does not run (a modal
// window open) must not act once it runs again.
void ForgetKeyPresses();

} // namespace kvb
