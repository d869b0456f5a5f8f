#include "print/layout/reportheaderstate.h"

namespace kvb {

ReportHeaderState& ReportHeaderValues()
{
    static ReportHeaderState state;
    return state;
}

} // namespace kvb
