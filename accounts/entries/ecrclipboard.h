// The lines of an entry query copied to the clipboard as text: one line per entry line, its cells
// separated by tabs, lines joined by CR LF, always oldest first, for a spreadsheet to take.
#pragma once

#include "platform/db/files/database.h"
#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>
#include <functional>

namespace kvb {

// A number as a spreadsheet reads it: the workstation's decimal mark, no grouping, no trailing
// zeros ("1234,5").
QString PlainNumber(double value);

// The text of the lines of sql on db, read in the order the query gives: NOECR "00000", date,
// piece, label (a blank in front of a leading "-"), the amount (or, with debitCredit, the debit and
// the credit cells), the account's running balance after the line. progress gets the share of
// lines done before each line and answers false to stop there.
QString EcrClipboardText(platform::db::Database db, const QString& sql, const QList<platform::Variant>& parameters,
                         bool debitCredit, const std::function<bool(double share)>& progress = {});

// CopyEcrToClipboard: the lines of the query, every " DESC" turned into " ASC", onto the clipboard
// under the progress window "Copie des écritures..."; parameter 41 chooses the amount cells. A
// copy stopped puts the lines copied so far. A journal's lines carry the running balance of each
// line's account.
void CopyEcrToClipboard(platform::db::Database db, const QString& sql, const QList<platform::Variant>& parameters);

} // namespace kvb
