// Keystrokes sent to a window by its caption, in the system's keystroke notation: characters as
// typed; "+" Shift, "^" Ctrl, "%" Alt before a key or a group in parentheses; "~" Enter; named
// keys in braces ({ENTER}, {TAB}, {ESC}, {BS}, {DEL}, {HOME}, {F2}…, {LEFT 3} three times);
// "{+}", "{^}", "{%}", "{~}", "{(}", "{)}", "{{}", "{}}" for those characters themselves.
//
// Here the keystrokes go to this program's own windows, as Qt key events; the windows of other
// programs cannot be reached.
#pragma once

#include <QString>

namespace kvb {

// Sends the keys to the focused control of the shown top-level window whose caption is caption
// (case ignored; else the first whose caption begins with it; "" the active window). With wait the
// keys are handled before the answer, else they are queued. A window that cannot be found or a
// notation that cannot be read beeps, or with KVB.INI [PARAM] TRACESENDKEYS = 1 shows the error's
// description + " (erreur " + number + ").", as the keystroke component did.
void SendKeysCompat(const QString& caption, const QString& keys, bool wait);

} // namespace kvb
