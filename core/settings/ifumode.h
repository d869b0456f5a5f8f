// The modes of the interest-levy (IFU) work, read afresh each time they are asked from the
// parameters of the open year and KVB.INI: the menu of levies and the beneficiaries of the
// client accounts' parties hang on them.
#pragma once

#include "core/records/books/depositaccountmode.h"

namespace kvb {

// The levies and IFU work (its menu, the beneficiaries of the parties): KVB.INI [PARAM] MAJIFU is
// 1, or parameter 393 is above 0 with the new deposit-account mode.
bool IfuMenuFlag();

} // namespace kvb
