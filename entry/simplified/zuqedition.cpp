#include "entry/simplified/zuqedition.h"

#include "core/settings/programini.h"

namespace kvb {

bool IsZuqEdition()
{
    return ReadProgramParam(QStringLiteral("EDITION_ZUQ"), QStringLiteral("0")).trimmed() == QLatin1String("1");
}

} // namespace kvb
