#include "shell/startup/startupinis.h"

#include "core/settings/componentfolder.h"
#include "core/settings/programini.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"

#include <QFile>
#include <QFileInfo>

namespace kvb {

QString LocateProgramIni(const QString& programFolder, const QString& windowsFolder)
{
    const QString name = QStringLiteral("KVB.INI");
    for (const QString& folder : {programFolder, windowsFolder}) {
        if (QFileInfo::exists(platform::MapPath(folder + name)))
            return folder + name;
    }
    return name;
}

void SettleProgramIni(const QString& path)
{
    SetProgramIniPath(RedirectSysPathAppData(path));
    const QString settingChange = QStringLiteral("WM_SETTINGCHANGE");
    if (platform::Val(ReadProgramParam(settingChange, QStringLiteral("-1"))) != 0)
        WriteProgramParam(settingChange, QStringLiteral("0"));
    QFile ini(platform::MapPath(ProgramIniPath()));
    if (ini.exists())
        ini.setPermissions(ini.permissions() | QFileDevice::WriteOwner);
}

void ClearOwnQuitSignal(const QString& dataFolder)
{
    const QString quitSignal = QStringLiteral("FINKVBC");
    if (ReadProgramParam(quitSignal, QString()) != QLatin1String("1"))
        return;
    QFile::remove(platform::MapPath(dataFolder + quitSignal));
    WriteProgramParam(quitSignal, QStringLiteral("0"));
}

} // namespace kvb
