#include "fees/template/shippedfeetemplates.h"

#include "core/files/shippedfiles.h"

#include <QDir>

namespace kvb {

bool InstallFeeTemplateFiles(const QString& dataFolder)
{
    return InstallShippedTree(QStringLiteral(":/fees/Canevas"), QDir(dataFolder).filePath(QStringLiteral("Canevas")));
}

} // namespace kvb
