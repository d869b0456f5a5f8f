// The other charges as the dialog that edits them sees them: the detail read into rows (malformed
// lines skipped, amounts rewritten in the amount format), the rows written back (a row of amount
// 0 left out), their total, and the rule of each column of a row.
#pragma once

#include "rents/data/chargedetail.h"

namespace kvb {

// The columns of a row, counted as the dialog's grid counts them.
enum ChargeColumn { ChargeCode = 1, ChargeLabel = 2, ChargeAmount = 3, ChargeFrom = 4, ChargeTo = 5 };

// The detail's well-formed lines, each amount read and written again in the amount format.
QList<ChargeDetailLine> ChargeRows(const QString& detail);
// The rows as a detail: those whose amount reads 0 are left out; no CR after the last line.
QString ChargeRowsDetail(const QList<ChargeDetailLine>& rows);
// The sum of the rows' amounts, rounded to the amount format.
double ChargeRowsTotal(const QList<ChargeDetailLine>& rows);

// The longest text a column takes: 5 for the code, 30 for the label, 10 for the others.
int ChargeColumnMaxLength(int column);
// "TFL", "OM", "CL", "RL" or "DG".
bool ChargeCodeAllowed(const QString& code);
// An amount of at most 99 999,99 either way, rewritten in the amount format, or "" when it rounds
// to less than 0,01; text is left alone when refused.
bool ChargeAmountCell(QString& text);
// Empty, or a date completed against the accounting date and rewritten "DD/MM/YYYY".
bool ChargeDateCell(QString& text);

} // namespace kvb
