// The form vintages that "ANX\IFU\IFU.TXT" of the data folder announces, and the check made
// before a declaration output: a teledeclaration file of another year's format is refused.
#pragma once

#include <QString>

namespace kvb {

// "<data folder>ANX\IFU\IFU.TXT".
QString IfuVintageFile();

// The key "MILLESIME" of the section ("2777", "2561", "TELEDEPOT") read as a number; 0 when the
// file, the section or the key is missing or holds no number.
int IfuVintage(const QString& section);

// The refusal of a teledeclaration file of another format, lines separated by CR LF.
QString IfuVintageMessage(int required);

// VerifMillesime: only "TELEDEPOT" with a vintage other than 0 and the required year shows the
// message (titled title) and answers false; every other case answers true.
bool VerifMillesime(const QString& declaration, int required, const QString& title);

// The monthly form as an online declaration (vintage 2018 and later).
bool IfuMonthlyOnline();

} // namespace kvb
