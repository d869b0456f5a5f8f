#include "print/printoutputrequests.h"

namespace kvb {

PrintOutputRequests& OutputRequests()
{
    static PrintOutputRequests requests;
    return requests;
}

} // namespace kvb
