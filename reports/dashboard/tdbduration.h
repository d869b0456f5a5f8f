// The time a dashboard took to compute, shown when the office asks for it (KVB.INI [PARAM]
// DUREE_TDB not 0): from the prints menu and from the daily closing.
#pragma once

class QElapsedTimer;

namespace kvb {

// "Durée TDB : hh:mm:ss" since elapsed was started, when DUREE_TDB asks for it.
void ShowTdbDuration(const QElapsedTimer& elapsed);

} // namespace kvb
