#include "shell/menus/menuconditions.h"

#include "core/records/prefs/prefs.h"
#include "core/workstation/posts/workstation.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

double PrefNumber(Pref num)
{
    return platform::Val(ReadPref(num));
}

bool RemoteAccounting()
{
    return PrefNumber(Pref::LienLogicielGerance) == 1 && !Workstation().RentProgFolder.isEmpty();
}

} // namespace kvb
