#include "shell/day/closeddayacceptance.h"

namespace kvb {

namespace {

bool& closeddayacceptanceFlag()
{
    static bool accepted = false;
    return accepted;
}

} // namespace

bool ClosedDayAccepted() { return closeddayacceptanceFlag(); }

void SetClosedDayAccepted(bool accepted) { closeddayacceptanceFlag() = accepted; }

} // namespace kvb
