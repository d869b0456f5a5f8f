#include "declarations/ifu/ifulayoutfiles.h"

#include "declarations/teletd/tdlayoutinstall.h"

namespace kvb {

bool InstallIfuLayoutFiles(const QString& dataFolder)
{
    return InstallTdLayoutFiles(dataFolder, QStringLiteral("ANX/IFU"), QStringLiteral(":/ifu/IFU/"),
                                {QStringLiteral("TD-RCM.txt"), QStringLiteral("TD-DE.txt")});
}

} // namespace kvb
