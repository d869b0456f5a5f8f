#include "accounts/ownerletters/ownerstatementservices.h"

namespace kvb {

OwnerStatementRoutines& OwnerStatementServices()
{
    static OwnerStatementRoutines routines;
    return routines;
}

} // namespace kvb
