// Logging in at the opening of a database, and confirming an operation with a password, through
// the login dialog (userwindows.h). An office that works without passwords (parameter 60 = 1)
// logs everybody in as the administrator, except on the consultation post, which always asks.
#pragma once

#include <QString>

namespace kvb {

// The logged profile; 99 when the office works without passwords or when a workstation in
// technician mode (KVB.INI [PARAM] MODE=TECH) is given the day's technician code; -1 when the
// user gave up. The caption is shown above the list, its "&" as typed.
int AskLogin(const QString& caption);

// The profile of the user who confirmed, the administrator's 99 reported as 1; -1 when given
// up.
int AskPass(const QString& caption);

} // namespace kvb
