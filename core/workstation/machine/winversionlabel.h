// The Windows version as the keystroke sender reads it. The program runs here as on the Windows
// after 7 (see windowsversion.h): the version it reads is the one those Windows report to a
// program, 6.2 build 9200.
#pragma once

#include <QString>

namespace kvb {

// Major, ".", minor × 256 / 100 on two digits, ".", build: "6.05.9200" here.
QString GetWinVersionText();

// The display label of a version text by the first pattern it matches ("10.*" "10 ou
// supérieur", "6.03*" "8.1/2012 server R2", … "6.0*" "supérieur à 8.1"); "" when none. An empty
// version is first replaced by GetWinVersionText (the caller's text too).
QString WinVersionLabel(QString& version);

// Whether keystrokes go through the keystroke component rather than the system's own sender:
// versions "10.*", and "6.0*" past "6.02". With KVB.INI [PARAM] TRACESENDKEYS = 1, first shows
// "Windows Version: " + the version text + " / " + its label.
bool NeedsSendKeysComponent();

} // namespace kvb
