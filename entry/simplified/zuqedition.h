// The ZUQ edition: the office types operations (debit account, credit account) instead of journal
// lines. Off unless the workstation's KVB.INI says [PARAM] EDITION_ZUQ=1.
#pragma once

namespace kvb {

bool IsZuqEdition();

} // namespace kvb
