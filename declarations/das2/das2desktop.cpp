#include "declarations/das2/das2desktop.h"

#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"

#include <QFile>

namespace kvb {

QString Das2DesktopName(const QString& year, const QDateTime& when)
{
    return when.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(" - DAS2_") + year + QStringLiteral(".txt");
}

bool CopyDas2ToDesktop(const QString& path, const QString& name)
{
    const QString target = DesktopFile(name);
    QFile::remove(target);
    return !path.isEmpty() && QFile::copy(platform::MapPath(path), target);
}

} // namespace kvb
