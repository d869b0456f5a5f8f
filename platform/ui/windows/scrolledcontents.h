// A window larger than the room it is given keeps its controls as its design lays them out and
// shows them in a scrolled area, so that its frame fits the screen (or the main window's area)
// and no control is crushed or left out of reach.
#pragma once

class QSize;
class QWidget;

namespace platform::ui {

// Moves the window's layout into a scrolled area when its controls need more than room; once
// moved, it stays. A window without a layout is left as it is.
void ScrollContentsBeyond(QWidget& window, const QSize& room);

} // namespace platform::ui
