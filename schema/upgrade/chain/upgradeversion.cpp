#include "schema/upgrade/chain/upgradeversion.h"

#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"

#include <cmath>

namespace kvb {

qint32 ReadDbVersion()
{
    // Val reads the leading number and gives 0 for a text that holds none; a fraction that an
    // older program might have left is dropped, never rounded up past a step not run.
    const double value = platform::Val(ReadPref(Pref::NumeroVersionDb));
    if (!std::isfinite(value) || value <= 0)
        return 0;
    return value >= 2147483647.0 ? 2147483647 : qint32(std::floor(value));
}

void RecordDbVersion(qint32 version)
{
    WritePref(Pref::NumeroVersionDb, QString::number(version));
}

} // namespace kvb
