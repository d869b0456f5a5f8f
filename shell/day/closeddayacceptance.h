// The main window's acceptance of fee entry on a closed day: set once the user agreed to enter
// fees on a day already closed, so the question is not asked again; cleared when the day is
// closed again and when the entry window opens on the accounting date.
#pragma once

namespace kvb {

bool ClosedDayAccepted();
void SetClosedDayAccepted(bool accepted);

} // namespace kvb
