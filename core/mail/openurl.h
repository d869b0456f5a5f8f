// Opening a web address or a document in the browser the office chose (parameters 390, 391 and
// 378, KVB.INI [PARAM] NAVIGATEUR), or with the desktop's default handler.
#pragma once

#include <QString>

namespace kvb {

// The numbers OpenUrl answers, as Windows' shell numbers them: above 32 the opening started.
constexpr int OpenUrlStarted = 33;
constexpr int OpenUrlNotFound = 2;     // no such program or document
constexpr int OpenUrlAccessDenied = 5; // it may not be run or read
constexpr int OpenUrlFailed = 0;       // it would not start

// The program of a browser command: "%1", "%2" and "%3" removed, trimmed ("iexplore.exe" when
// nothing is left), and only the first quoted part kept, without its quotes
// ("\"C:\Prog\nav.exe\" -url %1" gives "C:\Prog\nav.exe").
QString BrowserProgramOfCommand(const QString& command);

// Without a chosen browser (parameters 390 and 391 both 0 or no numbers), opens url with the desktop's
// handler; otherwise starts the chosen browser (parameter 378 when 390 is 1, then NAVIGATEUR
// when 391 is 1) with url as its only argument. ownerWindow is unused here: the desktop places
// the browser. Answers one of the numbers above.
int OpenUrl(qintptr ownerWindow, const QString& url);

} // namespace kvb
