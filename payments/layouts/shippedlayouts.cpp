#include "payments/layouts/shippedlayouts.h"

#include "core/files/shippedfiles.h"

#include <QDir>

namespace kvb {

bool InstallVoucherLayoutFiles(const QString& dataFolder)
{
    return InstallShippedTree(QStringLiteral(":/payments/LCR"), QDir(dataFolder).filePath(QStringLiteral("LCR")));
}

} // namespace kvb
