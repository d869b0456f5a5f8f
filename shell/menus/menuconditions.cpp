#include "shell/menus/menuconditions.h"

#include "core/files/operations/filetext.h"
#include "core/settings/knownfolders.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/programini.h"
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

bool FtpProgramPresent()
{
    return ExistsFile(GetDataFolder() + QStringLiteral("ANX\\FtpMaj.exe"));
}

} // namespace kvb
