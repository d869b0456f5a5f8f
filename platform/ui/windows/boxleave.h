// A box checked when the user leaves it, whatever the road: Enter or Tab moving on, Shift+Tab, a
// click elsewhere in its window. Not when the window only loses the activation (a message box,
// another window, a menu) or is hidden, not when the focus goes to a button that skips the checks ("Annuler",
// which must be clickable away from a refused value), and not while a window's own key handler,
// having checked the box already, moves the focus on. A check that refreshes the window leaves the
// focus where the user sent it; one that refuses the box takes it back.
#pragma once

#include <functional>

class QAbstractButton;
class QWidget;

namespace platform::ui {

void WhenBoxLeft(QWidget& box, std::function<void()> check);

// The focus may go to button without the box left being checked.
void SkipsBoxChecks(QAbstractButton& button);

// While one lives, no box is checked for being left.
class BoxChecksPaused {
public:
    BoxChecksPaused();
    ~BoxChecksPaused();
    BoxChecksPaused(const BoxChecksPaused&) = delete;
    BoxChecksPaused& operator=(const BoxChecksPaused&) = delete;
};

} // namespace platform::ui
