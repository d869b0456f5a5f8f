// The lot or lease a fee note concerns (TAXE.NUMLF): the rows its combo offers for the note's
// client, and the text shown for the one chosen.
#pragma once

#include "core/leases/ownerlots.h"

#include <vector>

namespace kvb {

// The first row "00000" (none), then the lots of a rent owner that lie in a building, or the farm
// leases of a farm owner (PontrelColNoLF).
std::vector<OwnerLotRow> FeeNoteLotRows(qint32 clientNum);

// The text under the combo for the chosen row (SetLibNoLF).
QString FeeNoteLotText(const OwnerLotRow& row);

} // namespace kvb
