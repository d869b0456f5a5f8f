// The keys of a dialog that its controls and the window itself leave: what a Windows dialog does
// with Return and Escape. Installed once, by the first window made.
#pragma once

namespace platform::ui {

// Return and Enter press the focused button, else the default one; Escape presses "Annuler",
// else "Fermer". Only windows of their own answer them; an MDI child's keys belong to its grid.
void InstallWindowKeys();

} // namespace platform::ui
