// Repairs of the chart of accounts run at each opening: on a sound database they change nothing.
#pragma once

namespace kvb {

// Older versions could create a general account of the 40111 root twice under one number. Gives
// one duplicate (the last met in number order) the number above the highest of the root; other
// duplicates are resolved at the next openings, one each time.
void RenumCpt40111();

// With the rent-management link active and its export folder known, creates the general account
// 41417000 "MVT CLIENTS GERANCE A AFFECTER" the link posts to, when entry is allowed and the
// account is missing.
void EnsureCpt41417000();

// Deletes the placeholder general account "000000".
void DeletePlaceholderCpt();

} // namespace kvb
