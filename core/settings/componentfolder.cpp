#include "core/settings/componentfolder.h"

#include "core/files/operations/dirpath.h"
#include "core/files/operations/filetext.h"
#include "core/ini/inikeys.h"
#include "core/settings/programini.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"
#include "platform/os/paths/programfolders.h"

namespace kvb {

namespace {

bool componentfolderIsFullPath(const QString& path)
{
    return path.startsWith(QLatin1Char('\\')) || path.startsWith(QLatin1Char('/'))
        || (path.size() >= 2 && path.at(1) == QLatin1Char(':'));
}

QString componentfolderRedirect(const QString& path, const QString& redirectFolder)
{
    MakeDirPath(redirectFolder);
    if (path.startsWith(GetSystemFolder()) || path.startsWith(GetWindowsFolder())
        || path.startsWith(QLatin1String("C:\\")))
        return redirectFolder + platform::FileNameOfPath(path);
    if (componentfolderIsFullPath(path))
        return path;
    return redirectFolder + path;
}

} // namespace

QString GetDllFolder()
{
    const QString substitute = GetDataFolder() + QStringLiteral("SUBST_W10");
    if (ExistsFile(substitute))
        return substitute + QStringLiteral("\\DLL\\");
    if (ReadIniKeyNumber(QStringLiteral("PARAM"), QStringLiteral("PATH_DLL"), QStringLiteral("0"), ProgramIniPath()) == 1) {
        const QString folder = GetMakerAppDataFolder() + QStringLiteral("DLL\\");
        MakeDirPath(folder);
        return folder;
    }
    return GetCommonAppDataPath() + QStringLiteral("Bremodin_WEX\\");
}

QString GetWindowsFolder()
{
    return platform::WithTrailingBackslash(platform::ToWindowsPath(platform::ProgramFolders::windows()));
}

QString GetSystemFolder()
{
    return GetWindowsFolder() + QStringLiteral("System32\\");
}

QString RedirectSysPathAppData(const QString& path)
{
    return componentfolderRedirect(path, GetMakerAppDataFolder());
}

QString RedirectSysPathDll(const QString& path)
{
    return componentfolderRedirect(path, GetDllFolder());
}

} // namespace kvb
