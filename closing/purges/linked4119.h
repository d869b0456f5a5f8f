// The open accounts that go with a client account held at the CDC (class 4119): same title, and
// the same file reference when the 4119 account has one. The closing spares them when it deletes
// settled accounts; the closing wizard leaves them out of its list of settled accounts.
#pragma once

namespace kvb {

// SetIs4119Flags: recomputes CPT.IS4119 for every account. An open account of another class is
// marked when its title equals a 4119 account's (letter case aside, wildcard characters taken as
// they are) and its file reference equals that account's (both empty when it has none); when no
// account matches both, every open account of that title is marked. Closed accounts never are.
void SetIs4119Flags();

} // namespace kvb
