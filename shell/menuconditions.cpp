#include "shell/menuconditions.h"

#include "core/filetext.h"
#include "core/knownfolders.h"
#include "core/prefs.h"
#include "core/programini.h"
#include "core/workstation.h"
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
