// The end of the start-up: the last accounting-year database used, named by the work folder's
// "Kvb.log", is opened again; without it, the first item of the exercise menu.
#pragma once

#include <QString>

namespace kvb {

// The first line of the work folder's "Kvb.log"; "" when it is missing or empty.
QString ReadLastYearLog(const QString& workFolder);

// The warning shown when the reopened database is not the office's current one.
QString ReopenedYearWarning(const QString& itemCaption, bool multiOffice, const QString& editionWord);

} // namespace kvb
