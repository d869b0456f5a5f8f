#include "core/settings/knownfolders.h"

#include "platform/os/paths.h"
#include "platform/os/pathtext.h"
#include "platform/os/programfolders.h"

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
    return knownfoldersText(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                              QStringLiteral("C:\\WINDOWS\\BUREAU\\"));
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
