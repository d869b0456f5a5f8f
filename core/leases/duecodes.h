// The families of due codes of rent calls (rent, duty, charges, fees…): which family a call
// line's code belongs to, optionally for one month.
#pragma once

#include <QString>

namespace kvb {

// True when code belongs to a family of the "/"-separated list (names "DUFR", "DUDG", "DUTF",
// "DUOM", "DUFB", "DUHO", "DULO", "DUDB", "DUTA", "DUCH"; a list beginning "DUALL" stands for all,
// "DUALL_IMP" for all but DUOM). With a month, the characters after the code's prefix must begin
// with it (not for DUFR, DUDG, DUFB).
bool MatchCodeDU(const QString& code, const QString& groups, const QString& month = QString());

// True when the code belongs to any family but the reminder fees (DUFR).
bool IsCodeDUHorsFR(const QString& code);

} // namespace kvb
