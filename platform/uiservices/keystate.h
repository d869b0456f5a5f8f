// Keys held down, as the start-up reads them (Shift allows a second instance, Ctrl opens the
// repair utilities). Tests set the keys they want held.
#pragma once

#include <Qt>

namespace platform::ui {

bool IsShiftDown();
bool IsControlDown();

// Makes the key-state queries answer the given modifiers for a scope.
class HeldKeys {
public:
    explicit HeldKeys(Qt::KeyboardModifiers modifiers);
    ~HeldKeys();
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    bool hadOverride_;
    Qt::KeyboardModifiers previous_;
};

} // namespace platform::ui
