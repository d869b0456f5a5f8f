// The fee notes of 2006 carried into mortgage-registry accounts whose registry number does not
// agree with the note's (or every such note when the old program posted them).
#pragma once

#include <QString>

namespace kvb {

// The notes' NUM, each between two tab characters, each once, in NTAXE order.
QString HypoCarryOverNotes(bool oldProgram);

} // namespace kvb
