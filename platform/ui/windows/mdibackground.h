// An inner window that serves as the area's background: whatever raises it (its activation when
// the main window comes back from a dialog, a click), it goes back below every other inner
// window at once, so that it never hides them.
#pragma once

class QMdiSubWindow;

namespace platform::ui {

void KeepBelowOtherSubWindows(QMdiSubWindow& background);

} // namespace platform::ui
