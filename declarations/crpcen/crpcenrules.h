// What the CRPCEN declaration works out from what is typed: its formulas (read left to right
// without precedence, rounded to the whole euro), the rule of each typed field, the period preset
// from the accounting date, and the rewriting of the grid cells.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

namespace kvb {

// The text fields' displayed texts by code.
using CrpcenValues = QHash<QString, QString>;

// A formula such as "T4*T5/100": terms "T<code>" (the parsed value of that field, 0 when no field
// carries it) or numbers, joined by "+", "-", "*", "/" taken in order; a division by 0 gives 0.
// The result is rounded to the euro, halves away from zero.
double EvaluateCrpcenFormula(const QString& formula, const CrpcenValues& values);

// Every computed field worked out again, twice over in the fields' order so that a formula using
// a field placed after it settles; each written with the amount format ("0,00" when zero).
void MaintainCrpcenFormulas(CrpcenValues& values);

enum class CrpcenExit { Enter, Leave };

// The rule of a typed field: text rewritten (amounts to the euro, rates to two decimals, a
// zero left empty, the date completed) then checked; false with the French message when
// refused, text then left as typed.
bool ValidateCrpcenField(const QString& code, QString& text, CrpcenExit exit, const CrpcenValues& values, QString& message);

// The month list of the accounting year ("JANVIER 2026" ...) and the quarter list.
QStringList CrpcenMonths(int year);
QStringList CrpcenQuarters(int year);

// The month index preset from the accounting date: the month itself from the 25th, the month
// before up to the 10th, January between; -1 (selector left alone) in early January.
int CrpcenPresetMonth(const QDate& accountingDate);
// The quarter index of a month index.
int CrpcenQuarterOf(int monthIndex);

// The grids: 0 and 1 the salaries with exemption or allowance (name, salary), 2 the staff
// movements, 3 the changes of weekly hours.
constexpr int crpcenGridCount = 4;
int CrpcenGridLines(int grid);
int CrpcenGridColumns(int grid);
QStringList CrpcenGridHeaders(int grid);

// "LT02-05/00": the cell of grid 2, line 5 (from 1), column 0.
QString CrpcenCellCode(int grid, int line, int column);
// The TYPE a cell is stored with: 0 for the name column, right-aligned for the salaries, centred
// for the rest.
int CrpcenCellType(int grid, int column);
// The cell as the grid keeps it once typed: salaries to the euro, CRPCEN numbers on six digits,
// social-security numbers on thirteen, dates as DD/MM/YYYY, hours as an amount; zeros empty.
QString RewriteCrpcenCell(int grid, int column, const QString& typed);
// The salaries of a grid's lines summed, rounded to the euro, with the amount format.
QString SumCrpcenSalaries(const QStringList& salaries);

} // namespace kvb
