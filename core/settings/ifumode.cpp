#include "core/settings/ifumode.h"

#include "core/records/prefs/prefs.h"
#include "core/settings/programini.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

double ifumodePref(Pref num)
{
    return platform::Val(ReadPref(num));
}

} // namespace

bool IfuMenuFlag()
{
    if (platform::Val(ReadProgramParam(QStringLiteral("MAJIFU"), QStringLiteral("0"))) == 1)
        return true;
    return ifumodePref(Pref::MessageActivationIfu) > 0 && NewDepositAccountMode();
}

} // namespace kvb
