// The scratch rows of the capping statistics (SELTAXE): one per invoiced proportional-emolument
// line (7062...) with a positive base, holding its share of its note's 70611 and 70612 amounts in
// proportion to its amount. Each workstation writes and reads only its own rows.
#pragma once

namespace kvb {

// Replaces the workstation's rows, all in one transaction.
void BuildCappingRows(int workstation);

} // namespace kvb
