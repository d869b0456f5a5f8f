#include "core/dialogs/chosenaddressee.h"

namespace kvb {

ChosenAddresseeLines& ChosenAddressee()
{
    static ChosenAddresseeLines addressee;
    return addressee;
}

} // namespace kvb
