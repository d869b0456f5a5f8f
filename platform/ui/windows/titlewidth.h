// A window of its own is at least as wide as its title needs in the window manager's title bar,
// beside the bar's icon and buttons: a narrow dialog would have its title cut ("Rapprochem… ts
// bancaires"). Never wider than the screen's working area.
#pragma once

class QWidget;

namespace platform::ui {

void WidenToTitle(QWidget& window);

} // namespace platform::ui
