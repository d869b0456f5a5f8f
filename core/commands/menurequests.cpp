#include "core/commands/menurequests.h"

namespace kvb {

MenuRequests& PendingMenuRequests()
{
    static MenuRequests requests;
    return requests;
}

} // namespace kvb
