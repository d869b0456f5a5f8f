#include "core/settings/knownfolders.h"

#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"
#include "platform/os/paths/programfolders.h"

#include <QDir>
#include <QStandardPaths>

namespace kvb {

namespace {

QString knownfoldersText(const QString& native, const QString& fallback)
{
    return native.isEmpty() ? fallback : platform::WithTrailingBackslash(platform::ToWindowsPath(native));
}

} // namespace

QString GetDataFolder()
{
    return knownfoldersText(platform::ProgramFolders::data(), QString());
}

QString GetDesktopPath()
{
    const QString desktop = knownfoldersText(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                             QStringLiteral("C:\\WINDOWS\\BUREAU\\"));
    // Every export placed on the desktop goes through here: a session whose desktop folder was
    // never made gets it, rather than an export that cannot create its file.
    QDir().mkpath(platform::MapPath(desktop));
    return desktop;
}

QString DesktopFile(const QString& name)
{
    return platform::MapPath(GetDesktopPath() + name);
}

QString GetAppDataPath()
{
    return knownfoldersText(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                              QStringLiteral("C:\\"));
}

QString GetCommonAppDataPath()
{
    return QStringLiteral("C:\\ProgramData\\");
}

QString GetTempFolder()
{
    return knownfoldersText(platform::ProgramFolders::temp(), QStringLiteral("C:\\Temp\\"));
}

QString GetPdfAutoSaveFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty())
        return QString();
    return platform::FolderOfPath(platform::ToWindowsPath(desktop)) + QStringLiteral("Mes documents\\PDF files\\AutoSave\\");
}

QString GetMakerAppDataFolder()
{
    return GetAppDataPath() + QStringLiteral("Bremodin_WEX\\");
}

} // namespace kvb
