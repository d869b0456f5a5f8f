// Why the reminder letter just asked for could not be made, shown once to the user.
#pragma once

#include <QString>

namespace kvb {

// Shows the installed letters' last fault under title; true when there was one (the run stops).
bool ShowReminderLetterFault(const QString& title);

} // namespace kvb
