#include "print/output/printoutputrequests.h"

namespace kvb {

PrintOutputRequests& OutputRequests()
{
    static PrintOutputRequests requests;
    return requests;
}

} // namespace kvb
