// Shows the archive history of an account, the archive being open in the program-wide handle. A
// general or confidential account asks the office password first.
#pragma once

#include <QtGlobal>

namespace kvb {

// What the history window leaves in res when it closes; 0 when the password was refused.
qint32 ShowCptArchiveHistory(qint32 num);

// The history window is shown.
bool ArchiveHistoryShown();

} // namespace kvb
