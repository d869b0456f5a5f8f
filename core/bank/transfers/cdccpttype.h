// The kind of a deposit-account number at the CDC: old-kind, new-kind, or not a number at all.
#pragma once

#include <QString>

namespace kvb {

// "NULL" for an empty number, "INVALID" when not 14 characters long, "ANC" when it begins with
// "A2" or a digit other than 0, "NV" when it begins with "A1" or "F", "" otherwise. Letters are
// compared in upper case.
QString GetCdcCptType(const QString& number);

} // namespace kvb
