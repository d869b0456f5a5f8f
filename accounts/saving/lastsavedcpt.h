// The account saved last (LastSavedCptNum, savecpt.h) is cleared once the letters window has
// taken the change into its letter.
#pragma once

namespace kvb {

void ClearLastSavedCptNum();

} // namespace kvb
