// The program's own icon, drawn here rather than shipped as a picture: a ledger page under the
// office's seal. Given to the application, it is the icon of every window and inner window that
// has none of its own, instead of the toolkit's.
#pragma once

#include <QIcon>

namespace platform::ui {

QIcon ProgramIcon();

// Makes ProgramIcon the application's window icon.
void InstallProgramIcon();

} // namespace platform::ui
