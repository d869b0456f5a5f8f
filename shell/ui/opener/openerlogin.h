// The login that closes the opening of an accounting-year database: the exercise's caption is
// shown above the users' list with its dates on a second line.
#pragma once

#include "shell/ui/opener/openhost.h"

namespace kvb {

// The caption as the login shows it: a line break before every " du ".
QString LoginCaption(const QString& yearCaption);

// Asks the login; a user who gives up leaves by the quit procedure without backup, which ends
// the program unless it was cancelled. True when the opening goes on.
bool LoginAtOpening(YearOpeningWindow& window, const QString& yearCaption);

} // namespace kvb
