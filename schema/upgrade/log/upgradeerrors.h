// The passages of an upgrade step that run with errors ignored: each statement that fails is
// logged (upgradelog.h) and skipped, and the step goes on, so that a table, field or index that
// already exists is left as it is. Passages whose errors are not ignored simply let the error
// go: it ends the step before it records its version, and the chain goes on.
#pragma once

#include "platform/db/files/database.h"

#include <QString>
#include <functional>

namespace kvb {

// Runs body; a failure (platform::Error) is logged under the running step with statement as its
// description, then skipped. Answers the error number, 0 when body succeeded.
int RunIgnored(const QString& statement, const std::function<void()>& body);

// The database's Execute of sql, errors ignored.
int ExecIgnored(platform::db::Database db, const QString& sql);

} // namespace kvb
