// The inside of a Jet #date# literal as the stored date text. Jet reads month first
// (#01/31/2020#) unless the first part has four digits (#2020/01/31#); a first part above 12
// with a second part that can be a month is read day first, as Jet does (#31/12/2020#).
// Blanks around the parts, a time (H:MM[:SS] [AM|PM]) and two-digit years (00-29 → 2000s)
// are accepted; a literal with only a time is that time on day 0.
#pragma once

#include <QString>

namespace platform::db {

// False when the text is not a date Jet would accept.
bool JetDateLiteralToStorage(const QString& inside, QString* storage);

} // namespace platform::db
