// The participation to receive from which the fee window was last opened (the participations
// window's double-click and its acceptance): the note's save deletes that hand-entered row once
// the note carries it, and the letters read it; both set it back to 0.
#pragma once

#include <QtGlobal>

namespace kvb {

qint32 CurrentParticipation();
void SetCurrentParticipation(qint32 num);

} // namespace kvb
