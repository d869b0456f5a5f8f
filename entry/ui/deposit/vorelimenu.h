// The follow-up window's items of the automatic-entry menu: their captions, the compulsory run of
// the day, and the question that offers to resume it while entries wait for it.
#pragma once

#include <QString>

namespace kvb {

// The caption of the menu item of the follow-up's function (1 to 3).
QString VoreliMenuCaption(int function);

// The menu item of the follow-up's function: for an office the follow-up serves, its window, then
// the focus given back to the windows behind it.
void RunVoreliMenuItem(int function);

// Opens the follow-up of the day (function 3) as a compulsory step.
void OpenVoreliDayRun();

// While entries are blocked: asks whether to resume the follow-up of the day; Yes opens it as a
// compulsory step.
void AskResumeTransfertDO();

} // namespace kvb
