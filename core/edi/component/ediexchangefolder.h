// The EDI exchange folder of the open accounting-year database: "EDI-LOG\TMP" + the time of the
// opening ("YYYYMMDDhhmmss") + "\" in the data folder. Every request and answer file of the EDI
// component lives there, so that two openings never read each other's answers.
#pragma once

#include <QDateTime>
#include <QString>

namespace kvb {

// Called by the opener at each opening of a database: makes the folder of that time and keeps it
// as the exchange folder. Answers its path (ending with "\").
QString MakeEdiExchangeFolder(const QDateTime& openedAt);

// The exchange folder of the open database; when no opening made one yet, one is made now.
QString EdiExchangeFolder();

// Forgets the folder (the database was closed); the next request makes a new one.
void ForgetEdiExchangeFolder();

} // namespace kvb
