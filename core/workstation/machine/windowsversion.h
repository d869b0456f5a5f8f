// Which system the program runs on. Here it runs on Linux: there is no Windows version, and the
// program behaves as on the Windows after 7, which keep a standard user out of the system
// folders (component and ini files go to the user's and the maker's folders instead).
#pragma once

#include <QString>

namespace kvb {

// True when the program runs as a 32-bit process on a 64-bit system.
bool IsWow64();

// Always True here: nothing is ever written into a system folder (see RedirectSysPathDll).
bool IsWindowsAfter7();

// The system's name for display, followed by " / 64" on a 64-bit machine, else " / 32".
QString GetWindowsVersion();

} // namespace kvb
