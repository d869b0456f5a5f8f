// The key of a French RIB (relevé d'identité bancaire): two digits computed from the bank code,
// the branch code and the account number, which the user's typed key must equal.
#pragma once

#include <QString>

namespace kvb {

// bankBranchAccount: the 5-character bank code, the 5-character branch code and the
// 11-character account number as one text. Digits count as themselves, upper-case letters as
// the banks' digit (A, J: 1; B, K, S: 2; … I, R, Z: 9); anything else (lower case, blanks,
// dashes) is left out. The key, "01" to "97".
QString CalcRibKey(const QString& bankBranchAccount);

} // namespace kvb
