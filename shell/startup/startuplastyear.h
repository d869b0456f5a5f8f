// The end of the start-up: the last accounting-year database used, named by the work folder's
// "Kvb.log", is opened again; without it, the first item of the exercise menu.
#pragma once

#include "platform/ui/menuarray.h"

#include <QString>

namespace kvb {

// The first line of the work folder's "Kvb.log"; "" when it is missing or empty.
QString ReadLastYearLog(const QString& workFolder);

// The first item of the exercise menu, in index order, whose path equals logLine ignoring
// case; -1 when none does (an empty line names none).
int LastYearMenuIndex(const platform::ui::MenuArray& menuExercice, const QString& logLine);

// The warning shown when the reopened database is not the office's current one.
QString ReopenedYearWarning(const QString& itemCaption, bool multiOffice, const QString& editionWord);

} // namespace kvb
