#include "core/edi/interop/interopdrive.h"

#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "platform/os/paths/paths.h"

#include <QDir>
#include <QLoggingCategory>

namespace kvb {

namespace {

Q_LOGGING_CATEGORY(interopdriveLog, "kvb.interop")

bool interopdriveReached(const QString& path)
{
    const QString folder = platform::MapPath(path);
    if (QDir(folder).exists())
        return true;
    qCWarning(interopdriveLog) << "Partage interop inaccessible :" << path << "(" << folder << ")";
    return false;
}

} // namespace

bool MapInteropDrive(bool force)
{
    if (!force && Settings().InteropVersion.compare(QLatin1String("2007")) < 0)
        return false;
    QString share = ReadPref(Pref(317));
    if (!share.endsWith(QLatin1Char('\\')))
        share += QLatin1Char('\\');
    if (!share.startsWith(QLatin1String("\\\\")))
        return false;
    const bool shareReached = interopdriveReached(share);
    const bool driveReached = interopdriveReached(QStringLiteral("X:\\"));
    return shareReached && driveReached;
}

} // namespace kvb
