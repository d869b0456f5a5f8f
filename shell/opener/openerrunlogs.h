// The run logs that the workstations leave in the data folder's "LOG\" folder, one file per
// event, named after the database ("KVB_2.LOG" for "KVB.MDB"): the opening takes them into the
// activity journal and deletes them. Their first line holds tab-separated fields, the second the
// journal type and the third its text.
#pragma once

#include <QString>

namespace kvb {

// Imports the logs of the database (a path of the data folder), dated with the accounting date
// at the current time of day. A log that cannot be deleted stays for a later opening and is not
// journaled now, so that it is never journaled twice.
void ImportRunLogs(const QString& databasePath);

} // namespace kvb
