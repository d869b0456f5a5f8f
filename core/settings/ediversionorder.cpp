#include "core/settings/ediversionorder.h"

#include "core/settings/globalsettings.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

bool EdiVersionAtLeast(const QString& version, double floor)
{
    // A thousandth below the floor absorbs the reading of "9.1" as 9.0999…
    return platform::Val(version.trimmed()) >= floor - 0.001;
}

bool EdiVersionInUseAtLeast(double floor)
{
    return EdiVersionAtLeast(Settings().EdiVersion, floor);
}

} // namespace kvb
