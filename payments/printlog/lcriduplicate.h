// The duplicate of a logged receipt or letter-cheque: its stored text reprinted under the
// "duplicata" mark, headed by its piece and, for a print never confirmed, "ANNULÉ".
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>
#include <QStringList>

namespace kvb {

// The stored text's lines (CR LF, LF or CR end a line; a last empty line is no line).
QStringList DuplicateLines(const QString& text);

// The column, from 1, the lines print from: 1 while the widest line (tabs as 7 blanks, trailing
// blanks left out) is under 86 characters, else so that its last 86 columns show.
qsizetype DuplicateFirstColumn(const QStringList& lines);

// Draws the duplicate of the row (an LCRI row) on the current page of the open print job.
void DrawLcriDuplicata(const platform::db::Recordset& row);

// A one-page job of the duplicate of log row num, shown in the print preview. False, with no job
// opened, when the row does not exist or keeps no text.
bool PrintLcriDuplicata(qint32 num);

} // namespace kvb
