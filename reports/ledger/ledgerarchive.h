// The earlier exercises the general ledger prints at the head of a client account (or of the
// general account of suppliers linked to clients): the account's lines kept in the account
// archive, dated before the reopening of the exercise.
#pragma once

#include "platform/db/files/database.h"
#include "reports/ledger/ledgerlines.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

namespace kvb {

// A client account (class beginning "41"), or the general account of suppliers linked to
// clients (number beginning "40112").
bool LedgerArchiveApplies(const QString& classe, const QString& ncpt);

// The archived lines of the account dated before the reopening date, in date order, entry number
// 0 and the journal's account number in the COMPTE column. A client account lists them whatever
// their sum; the suppliers' account only when their sum is not 0, and then only those after the
// last line at which their running sum came back to 0. Empty without a reopening date.
QList<LedgerLine> LedgerArchiveLines(platform::db::Database archive, qint32 accountNum, bool client,
                                     const QDate& reopening, const QHash<int, QString>& journalNumbers);

} // namespace kvb
