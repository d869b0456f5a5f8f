// The hourglass pointer (VB's Screen.MousePointer = vbHourglass). It is one program-wide state,
// not a count: turning it off once restores the normal pointer however often it was turned on.
#pragma once

namespace platform::ui {

void SetHourglass(bool on);
bool IsHourglass();

// Shows the hourglass for a scope, then puts back the pointer that was there before.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    bool wasOn_;
};

} // namespace platform::ui
