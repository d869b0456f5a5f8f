// The function keys the main window polls, whichever menu bar is in use: each key held, at most
// once a second for all keys, runs its menu entry, unless Ctrl is held with it; Ctrl+Q runs
// "Quitter" as soon as both are down.
#pragma once

#include <QString>
#include <functional>
#include <span>

namespace kvb {

struct FunctionKeyCommand {
    int vbKey;
    const char* array;
    int index;
};

// In the order they are tested: F12, F4, F7, F5, F6, F2, F3, F11, F9.
std::span<const FunctionKeyCommand> FunctionKeyCommands();

struct ShortCutPoll {
    // False while the main window is disabled or minimised, or no window of the program has
    // the keyboard: nothing is tested.
    bool mainWindowUsable = false;
    std::function<bool(int vbKey)> keyDownThrottled;
    std::function<bool(int vbKey)> keyDown;
    std::function<void(const QString& array, int index)> run;
};

// One poll of the keys: shortCutTest.
void ShortCutTest(const ShortCutPoll& poll);

} // namespace kvb
