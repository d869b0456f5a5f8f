// The bank reconciliation statements printed during the year: each was kept as a job file of
// "Rbq\" (one RBQIMP row each). The year-end prints append their pages, in row order, to the job
// they hold open.
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

// The current job is closed and continued as the copy job while the statements dated from the
// reopening date (parameter 58) are copied in, then it is the current job again, reopened to
// append. The statements' archive, "Rbq\RBQ.ZIP", is unpacked first and the loose ".RBQ" files
// removed after. A statement found under neither name, or unreadable, is skipped. False when the
// user stopped it from the progress window.
bool AppendStoredStatements(const QString& databasePath, platform::db::Database db = {});

} // namespace kvb
