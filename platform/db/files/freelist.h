// The free pages of a database file, read from the file itself: where a write takes the pages it
// adds, so a damaged list would hand out a page still in use. Read under the file's read lock (or
// a write transaction not yet written), so that no commit moves it meanwhile.
#pragma once

#include <QString>

namespace platform::db {

// Empty when the list of free pages holds together (its pages inside the file, none twice, as
// many as the header says); otherwise what is wrong with it, in French.
QString FreelistDamage(const QString& path);

} // namespace platform::db
