// What the program asks about the workstation: who is logged on, whether the Internet is
// reachable, the default browser's command.
#pragma once

#include <QString>

namespace kvb {

// The logon name of the session's user.
QString GetWinUserName();

// True when the machine has a default route (a way out of the local network), or when KVB.INI
// [PARAM] INTERNET is a non-zero number. Never raises.
bool IsInternetConnected();

// The default value of HKEY_LOCAL_MACHINE "SOFTWARE\Classes\http\shell\open\command" in the
// program's registry store (ReadRegValue: the character of code 0 when it is not there).
QString GetBrowserCmd();

// PDF files are always opened by the desktop's reader.
bool HasAcrobatReader();

} // namespace kvb
