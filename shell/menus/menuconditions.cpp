#include "shell/menus/menuconditions.h"

#include "core/files/filetext.h"
#include "core/settings/knownfolders.h"
#include "core/records/prefs.h"
#include "core/settings/programini.h"
#include "core/workstation/workstation.h"
#include "platform/vb/conversions.h"

namespace kvb {

double PrefNumber(int num)
{
    return platform::Val(ReadPref(num));
}

bool NewDepositAccountMode()
{
    return PrefNumber(334) >= 9 && PrefNumber(364) > 0 && PrefNumber(365) != 1;
}

bool IfuMenuFlag()
{
    if (platform::Val(ReadProgramParam(QStringLiteral("MAJIFU"), QStringLiteral("0"))) == 1)
        return true;
    return PrefNumber(393) > 0 && NewDepositAccountMode();
}

bool RemoteAccounting()
{
    return PrefNumber(175) == 1 && !Workstation().RentProgFolder.isEmpty();
}

bool FtpProgramPresent()
{
    return ExistsFile(GetDataFolder() + QStringLiteral("ANX\\FtpMaj.exe"));
}

} // namespace kvb
