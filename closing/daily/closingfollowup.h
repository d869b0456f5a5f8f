// The documents the daily closing prints after its dashboard, into its own job: the balance-sheet
// situation of the day and the day's actions on dormant client accounts.
#pragma once

namespace kvb {

class ClosingRun;
struct ClosingRange;

// The situation at the closed day, unless the day's figures go to the remote rent-management
// program. False when the user stopped it.
bool PrintClosingSituation(ClosingRun& run, const ClosingRange& range);

// The accounting day's follow-up of dormant client accounts, when the closing options ask for it
// (parameter 210).
void PrintClosingFollowUp(ClosingRun& run);

} // namespace kvb
