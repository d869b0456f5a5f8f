#include "core/files/operations/pathtounc.h"

#include "platform/os/paths/drivenetwork.h"

#include <QSysInfo>

namespace kvb {

QString PathToUnc(const QString& path)
{
    const QChar drive = path.isEmpty() ? QChar() : path.at(0).toUpper();
    if (path.mid(1, 2) != QLatin1String(":\\") || drive < QLatin1Char('A') || drive > QLatin1Char('Z'))
        return path;
    const QString rest = path.mid(3);
    const QString share = platform::DriveNetworkName(path.left(2));
    if (!share.isEmpty())
        return share + QLatin1Char('\\') + rest;
    const QString host = QSysInfo::machineHostName();
    if (host.isEmpty() || drive != QLatin1Char('C'))
        return path;
    return QLatin1String("\\\\") + host + QLatin1Char('\\') + rest;
}

} // namespace kvb
