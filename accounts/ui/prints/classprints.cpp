#include "accounts/ui/prints/classprints.h"

namespace kvb {

ClassPrintRoutines& ClassPrints()
{
    static ClassPrintRoutines routines;
    return routines;
}

bool ClassPrintsInstalled()
{
    return ClassPrints().PrintBalance && ClassPrints().PrintGrandLivre;
}

} // namespace kvb
