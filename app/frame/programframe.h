// The program's main window with every feature's menu commands, and the windows the program
// installs before it starts.
#pragma once

#include <memory>

namespace kvb {

class MDIMain;

// The windows and services the program installs before its start-up (the Qt dialogs apart, which
// only the running program installs).
void InstallProgramWindows();

// The main window with the menu commands of accounts, entry, archives, closing, letters and reports.
std::unique_ptr<MDIMain> MakeProgramFrame();

} // namespace kvb
