// Opening the account archive of the open database, and the program-wide handle that the archive
// consultations (search, history, attachments) share while they run. A missing archive is created
// and filled from the year copies; an older one is brought up to date (AFF index, 120-character
// labels, last movement of each account). A file that cannot be read is never touched: the user is
// told, the file stays.
#pragma once

#include "platform/db/files/database.h"

namespace kvb {

// The open account archive, or Nothing after the message when it cannot be opened or created.
// The caller closes it.
platform::db::Database OpenArchDb();

// The message for an archive that cannot be opened.
QString ArchDbUnreadableMessage(const QString& path);

// The program-wide archive handle; Nothing while no consultation keeps one.
platform::db::Database ArchDb();
void SetArchDb(const platform::db::Database& archive);
// Closes the handle (when open) and forgets it.
void CloseArchDb();

} // namespace kvb
