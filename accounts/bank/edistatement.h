// The request of a CDC bank journal's latest operations to the CDC's EDI service, for the bank
// reconciliation: the period from the day after the last statement received, the request file
// "EXTRAIT.TXT", the answer checked, archived under "EDI-LOG\RELEVES\" and recorded; in
// demonstration mode the statement is made from the journal's own vouchers.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>

namespace kvb {

// The journal (two-character code of a bank journal) fetches its statement; operations, the
// journal's vouchers (fields PIECE and TOTALPIECE), is read only in demonstration mode. True when
// a statement was recorded; a failure is told in a box and records nothing.
bool RequestReleveEdi(const QString& journalCode, platform::db::Recordset operations);

// The office name as the request sends it: & # @ % ° / < > ! ? and control characters blanked.
QString EdiStatementHolder(const QString& officeName);

} // namespace kvb
